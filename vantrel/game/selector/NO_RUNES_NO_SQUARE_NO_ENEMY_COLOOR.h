/*
 * Narrows its base by one effect test and inherits its constructors, so the player and colour
 * arguments work as they do there.
 */
#pragma once
#include "vantrel/game/selector/NO_RUNES_NO_ENEMY_COLOOR.h"

namespace vantrel::game::selector {

// As NO_RUNES_NO_ENEMY_COLOOR, without squares.
class NO_RUNES_NO_SQUARE_NO_ENEMY_COLOOR : public NO_RUNES_NO_ENEMY_COLOOR {
 public:
  using NO_RUNES_NO_ENEMY_COLOOR::NO_RUNES_NO_ENEMY_COLOOR;
  bool check(GameCell* cell, GameStone* stone) override;
};

}  // namespace vantrel::game::selector
