#pragma once
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::timeline::actions {

// Stands in for the cell colour mechanic's colour cells after a continue (the board mechanics fill it in).
class CreateColorCellsAction : public BaseAction {
 public:
  CreateColorCellsAction();
  ~CreateColorCellsAction() override;
};

}  // namespace vantrel::game::timeline::actions
