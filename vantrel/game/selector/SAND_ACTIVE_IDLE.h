#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Stones in sand and not under a net.
class SAND_ACTIVE_IDLE : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  // The stone's own fields alone: asked before the stone's liveness.
  bool ownFlagsOnly() const override { return true; }
  bool acceptsNothingNow() const override;
};

}  // namespace vantrel::game::selector
