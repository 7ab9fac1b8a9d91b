/*
 * Judges a cell by its own state and the stone it holds, in a chain of early refusals.
 */
#include "vantrel/game/selector/MOVABLE_NO_RUNES_NO_COLORS_OR_ENEMY.h"

#include "vantrel/game/CellColor.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/BLOCKERS.h"

namespace vantrel::game::selector {

namespace {
constinit BLOCKERS blockers;
}

bool MOVABLE_NO_RUNES_NO_COLORS_OR_ENEMY::check(GameCell* cell) {
  if (!cell) return false;
  const auto& stone = cell->getStone();
  if (!stone) return false;
  // A given colour is not compared with the cell's; being non-null, it just switches on the
  // blocker test.
  if (_cellColor && blockers.check(cell, stone.get())) return false;
  if (!stone->isMovable() || !stone->getStoneType()->regular) return false;
  if (cell->iceLevel > 0 || cell->hasInk() || cell->puddleLevel > 0 || cell->mirror) return false;
  if (!cell->cellColor) return true;
  // For _player true a DARKNESS cell passes and a LIGHT one fails.
  return cell->cellColor == (_player ? CellColor::DARKNESS : CellColor::LIGHT);
}

}  // namespace vantrel::game::selector
