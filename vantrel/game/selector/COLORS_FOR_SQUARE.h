#pragma once
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace vantrel::game {
class CellColor;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Movable non-rune stones on cells of the enemy's colour, unless that is the colour given.
class COLORS_FOR_SQUARE : public cells::ICellSelector {
 public:
  constexpr COLORS_FOR_SQUARE(bool player, const CellColor* cellColor = nullptr)
      : _player(player), _cellColor(cellColor) {}
  bool check(GameCell* cell) override;
  // Cells of the enemy's colour.
  std::uint64_t neededCellTraits() const override { return _player ? cells::traits::DARK : cells::traits::LIGHT; }

 private:
  bool _player;
  const CellColor* _cellColor;
};

}  // namespace vantrel::game::selector
