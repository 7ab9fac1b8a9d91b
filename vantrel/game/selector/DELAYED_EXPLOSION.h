#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Stones waiting for their delayed explosion, not locked in a match.
class DELAYED_EXPLOSION : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  bool acceptsNothingNow() const override;
};

}  // namespace vantrel::game::selector
