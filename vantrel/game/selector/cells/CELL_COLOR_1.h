#pragma once
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace vantrel::game::selector::cells {

// Cells of the player's colour.
class CELL_COLOR_1 : public ICellSelector {
 public:
  bool check(GameCell* cell) override;
};

}  // namespace vantrel::game::selector::cells
