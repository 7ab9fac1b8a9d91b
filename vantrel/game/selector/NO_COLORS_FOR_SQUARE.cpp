/*
 * Works from the cell alone, fetching the stone itself; a cell without one is refused, and ice,
 * ink and puddles are not tested directly.
 */
#include "vantrel/game/selector/NO_COLORS_FOR_SQUARE.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool NO_COLORS_FOR_SQUARE::check(GameCell* cell) {
  if (!cell) return false;
  const auto& stone = cell->getStone();
  if (!stone || !stone->isMovable() || stone->getStoneType()->rune) return false;
  return !cell->cellColor && !cell->mirror;
}

}  // namespace vantrel::game::selector
