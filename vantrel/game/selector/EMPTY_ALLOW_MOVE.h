#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Empty places stones may fall into: a real cell without fall lock, working column or
// locked motion, holding a movable empty placeholder.
class EMPTY_ALLOW_MOVE : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
};

}  // namespace vantrel::game::selector
