#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Stones held by a blocker layer (net, amber, sand, ink element) or that are
// blockers themselves (empty net, plate, lock, water, ghost).
class BLOCKERS : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
};

}  // namespace vantrel::game::selector
