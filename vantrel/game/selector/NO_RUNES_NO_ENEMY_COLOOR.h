#pragma once
#include "vantrel/game/selector/NO_RUNES.h"

namespace vantrel::game {
class CellColor;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// As NO_RUNES; without a given colour, not on a cell of the enemy's colour.
class NO_RUNES_NO_ENEMY_COLOOR : public NO_RUNES {
 public:
  constexpr NO_RUNES_NO_ENEMY_COLOOR(bool player, const CellColor* cellColor = nullptr)
      : _player(player), _cellColor(cellColor) {}
  bool check(GameCell* cell, GameStone* stone) override;

 private:
  bool _player;
  const CellColor* _cellColor;
};

}  // namespace vantrel::game::selector
