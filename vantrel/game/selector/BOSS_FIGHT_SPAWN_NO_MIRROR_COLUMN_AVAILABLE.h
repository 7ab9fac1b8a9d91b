#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Regular or empty column stones with no blocker layer, away from mirrors and ink.
class BOSS_FIGHT_SPAWN_NO_MIRROR_COLUMN_AVAILABLE : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
};

}  // namespace vantrel::game::selector
