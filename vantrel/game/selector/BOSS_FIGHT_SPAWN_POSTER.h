#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Regular stones with no blocker layer on active poster cells with less ice than the
// given level.
class BOSS_FIGHT_SPAWN_POSTER : public IStoneSelector {
 public:
  constexpr explicit BOSS_FIGHT_SPAWN_POSTER(int iceLevel) : _iceLevel(iceLevel) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }

 private:
  int _iceLevel;
};

}  // namespace vantrel::game::selector
