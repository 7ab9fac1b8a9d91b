/*
 * Declares the timeline action that advances a motion move.
 */
#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::core::controllers::motion {
class MotionMove;
}

namespace vantrel::game::timeline::actions {

// The next step of a running motion move.
class MotionNextMoveAction : public BaseAction {
 public:
  explicit MotionNextMoveAction(std::shared_ptr<core::controllers::motion::MotionMove> motionMove);
  ~MotionNextMoveAction() override;

  void execute() override;
  bool lockCycle() const override;

 private:
  // Shared ownership keeps the move alive while this action waits its turn, even if nothing else
  // holds it.
  std::shared_ptr<core::controllers::motion::MotionMove> _motionMove;
};

}  // namespace vantrel::game::timeline::actions
