#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Water with a level left, not in amber.
class WATER_ACTIVE_IDLE : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  bool acceptsNothingNow() const override;
  int getMaximumCountToSelect() override { return 0; }
  // The stone's own fields alone: asked before the stone's liveness.
  bool ownFlagsOnly() const override { return true; }
};

}  // namespace vantrel::game::selector
