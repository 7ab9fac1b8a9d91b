#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// What a key opens: filled portals, locks and second-level ghosts.
class NEED_KEY_DESTROY : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  // Reads the stone and its cell's portal only: the squares ask on every
  // board where nothing needs a key, so the check comes before liveness.
  bool ownFlagsOnly() const override { return true; }
};

}  // namespace vantrel::game::selector
