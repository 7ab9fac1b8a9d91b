/*
 * Runs NO_RUNES::check() first, so a null stone ends there; a given colour then waives the cell
 * colour test, and so does a null cell.
 */
#include "vantrel/game/selector/NO_RUNES_NO_ENEMY_COLOOR.h"

#include "vantrel/game/CellColor.h"
#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector {

bool NO_RUNES_NO_ENEMY_COLOOR::check(GameCell* cell, GameStone* stone) {
  if (!NO_RUNES::check(cell, stone)) return false;
  if (_cellColor) return true;
  const CellColor* enemy = _player ? CellColor::DARKNESS : CellColor::LIGHT;
  return !cell || cell->cellColor != enemy;
}

}  // namespace vantrel::game::selector
