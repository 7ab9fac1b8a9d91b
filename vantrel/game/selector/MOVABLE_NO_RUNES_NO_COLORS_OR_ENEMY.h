#pragma once
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace vantrel::game {
class CellColor;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Movable regular stones on plain cells (no ice, ink, puddle or mirror) that are
// uncoloured or of the enemy's colour; with a colour given, only stones no blocker holds.
class MOVABLE_NO_RUNES_NO_COLORS_OR_ENEMY : public cells::ICellSelector {
 public:
  constexpr MOVABLE_NO_RUNES_NO_COLORS_OR_ENEMY(bool player, const CellColor* cellColor = nullptr)
      : _player(player), _cellColor(cellColor) {}
  bool check(GameCell* cell) override;

 private:
  bool _player;
  const CellColor* _cellColor;
};

}  // namespace vantrel::game::selector
