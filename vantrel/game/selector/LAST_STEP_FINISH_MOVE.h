#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Stones that moved in the last step and are not locked in a match.
class LAST_STEP_FINISH_MOVE : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  bool ownFlagsOnly() const override { return true; }
};

}  // namespace vantrel::game::selector
