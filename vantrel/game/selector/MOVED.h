#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Stones other than empty placeholders that have a fall path.
class MOVED : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  bool ownFlagsOnly() const override { return true; }
};

}  // namespace vantrel::game::selector
