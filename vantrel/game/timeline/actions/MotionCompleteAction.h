#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions {

// Ends a motion stone's move: books the steps it made (a finish explodes the
// stone, a portal exit gives it the exit's road) and lets the controller plan
// again.
class MotionCompleteAction : public BaseAction {
 public:
  MotionCompleteAction(std::shared_ptr<GameStone> stone, bool reset);
  ~MotionCompleteAction() override;

  void execute() override;
  bool lockCycle() const override;

 private:
  std::shared_ptr<GameStone> _stone;
  bool _reset;
};

}  // namespace vantrel::game::timeline::actions
