#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Climb stones.
class CLIMB_STONE : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  bool acceptsNothingNow() const override;
  std::uint64_t neededTraits() const override;
  int getMaximumCountToSelect() override { return 0; }
  // The stone's own fields alone: asked before the stone's liveness.
  bool ownFlagsOnly() const override { return true; }
};

}  // namespace vantrel::game::selector
