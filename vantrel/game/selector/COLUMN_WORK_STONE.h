#pragma once
#include "vantrel/game/selector/IColumnSelector.h"

namespace vantrel::game::selector {

// The first working cell of each standing column.
class COLUMN_WORK_STONE : public IColumnSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximum() override { return 1; }
  bool needsColumnRecord() const override { return true; }
};

}  // namespace vantrel::game::selector
