#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Portal entries that still want keys; the stone is not looked at.
class PORTAL_IN : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  constexpr PORTAL_IN() = default;
};

}  // namespace vantrel::game::selector
