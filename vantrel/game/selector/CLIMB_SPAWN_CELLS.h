#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Active climb start cells holding a stone that is not locked in a match.
class CLIMB_SPAWN_CELLS : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  bool acceptsNothingNow() const override;
};

}  // namespace vantrel::game::selector
