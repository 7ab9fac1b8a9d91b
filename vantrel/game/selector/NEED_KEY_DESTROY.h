#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// What a key opens: filled portals, locks and second-level ghosts.
class NEED_KEY_DESTROY : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
};

}  // namespace vantrel::game::selector
