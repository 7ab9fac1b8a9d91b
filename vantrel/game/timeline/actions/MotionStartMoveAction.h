/*
 * Declares the action that pairs a motion move with the single swap it is to make.
 */
#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::core::controllers::motion {
class MotionMove;
}
namespace vantrel::game::stonesComponents {
class MotionSwap;
}

namespace vantrel::game::timeline::actions {

// Makes one planned step of a motion move.
class MotionStartMoveAction : public BaseAction {
 public:
  MotionStartMoveAction(std::shared_ptr<core::controllers::motion::MotionMove> motionMove,
                        std::shared_ptr<stonesComponents::MotionSwap> swap);
  ~MotionStartMoveAction() override;

  void execute() override;
  bool lockCycle() const override;

 private:
  // Both are held by shared pointer, so the move and its planned swap outlive the wait between
  // queuing and running.
  std::shared_ptr<core::controllers::motion::MotionMove> _motionMove;
  std::shared_ptr<stonesComponents::MotionSwap> _swap;
};

}  // namespace vantrel::game::timeline::actions
