#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Cells with an active climb; the stone is not looked at.
class CLIMB_CELLS : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  bool acceptsNothingNow() const override;
};

}  // namespace vantrel::game::selector
