#pragma once
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::timeline::actions {

// Stands in for the climber mechanic's start cells after a continue (the board mechanics fill it in).
class CreateClimbCellsAction : public BaseAction {
 public:
  CreateClimbCellsAction();
  ~CreateClimbCellsAction() override;
};

}  // namespace vantrel::game::timeline::actions
