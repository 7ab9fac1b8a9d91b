#pragma once
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameCell;
}

namespace vantrel::game::timeline::actions {

// After play continues with more moves, a level whose climb goal has no open
// road left reopens one at random and shows its exit again.
class CreateClimbCellsAction : public BaseAction {
 public:
  CreateClimbCellsAction();
  ~CreateClimbCellsAction() override;

  void execute() override;
  // Shows the first hidden visible exit above the start cell.
  virtual void showEnd(GameCell& start);
};

}  // namespace vantrel::game::timeline::actions
