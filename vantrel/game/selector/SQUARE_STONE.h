#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Square bonuses.
class SQUARE_STONE : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  bool acceptsNothingNow() const override;
  int getMaximumCountToSelect() override { return 0; }
  // The stone's own fields alone: asked before the stone's liveness.
  bool ownFlagsOnly() const override { return true; }
};

}  // namespace vantrel::game::selector
