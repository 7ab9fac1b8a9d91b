#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Chests.
class CHEST_STONE : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  // The kind alone: asked before the stone's liveness.
  bool ownFlagsOnly() const override { return true; }
  std::uint64_t neededTraits() const override;
};

}  // namespace vantrel::game::selector
