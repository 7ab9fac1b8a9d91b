#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Where the opponent may add ice: free regular stones on non-mirror cells with less ice
// than the given level.
class BOSS_FIGHT_SPAWN_ICE : public IStoneSelector {
 public:
  constexpr explicit BOSS_FIGHT_SPAWN_ICE(int iceLevel) : _iceLevel(iceLevel) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }

 private:
  int _iceLevel;
};

}  // namespace vantrel::game::selector
