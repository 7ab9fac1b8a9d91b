#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Stones a bonus may destroy: not skipped by bonus selectors; a stone that
// explodes later, is locked for explosions or is indestructible only when it
// counts as a swipe.
class DESTRUCTIBLE : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  virtual bool checkStone(GameStone* stone);
};

}  // namespace vantrel::game::selector
