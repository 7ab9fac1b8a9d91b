/*
 * Accepts a cell of the opposing colour that holds a movable stone of a non-rune kind.
 */
#include "vantrel/game/selector/COLORS_FOR_SQUARE.h"

#include "vantrel/game/CellColor.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool COLORS_FOR_SQUARE::check(GameCell* cell) {
  if (!cell) return false;
  const auto& stone = cell->getStone();
  if (!stone || !stone->isMovable() || stone->getStoneType()->rune) return false;
  // For the player the enemy is DARKNESS, otherwise LIGHT; with _player true and _cellColor
  // DARKNESS no cell passes.
  const CellColor* enemy = _player ? CellColor::DARKNESS : CellColor::LIGHT;
  return cell->cellColor == enemy && cell->cellColor != _cellColor;
}

}  // namespace vantrel::game::selector
