#pragma once
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace vantrel::game::selector::cells {

// Every cell, null cells included.
class ALL_CELLS_ABS : public ICellSelector {
 public:
  bool check(GameCell* cell) override;
};

}  // namespace vantrel::game::selector::cells
