#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Stones with an idle animation: ghosts, marked stones and chests that are about to open.
class ANIMATED_STONES : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  bool acceptsNothingNow() const override;
};

}  // namespace vantrel::game::selector
