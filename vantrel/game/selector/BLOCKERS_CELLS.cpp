/*
 * Looks at the cell before the stone, so either may be null; with both null the answer is false.
 */
#include "vantrel/game/selector/BLOCKERS_CELLS.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector {

bool BLOCKERS_CELLS::check(GameCell* cell, GameStone* stone) {
  if (cell && (cell->puddleLevel >= 1 || cell->iceLevel >= 1 || cell->hasInk())) return true;
  return BLOCKERS::check(cell, stone);
}

}  // namespace vantrel::game::selector
