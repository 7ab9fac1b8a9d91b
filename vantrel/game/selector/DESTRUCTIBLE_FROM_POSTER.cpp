/*
 * Narrows the base rule by refusing cells whose own stone is a flower.
 */
#include "vantrel/game/selector/DESTRUCTIBLE_FROM_POSTER.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool DESTRUCTIBLE_FROM_POSTER::check(GameCell* cell, GameStone* stone) {
  if (!DESTRUCTIBLE::checkStone(stone)) return false;
  if (!cell) return true;
  // This asks the cell's stone, not the one passed in; without a cell the base rule decides alone.
  const auto& own = cell->getStone();
  return !own || own->stoneType() != StoneType::FLOWER;
}

}  // namespace vantrel::game::selector
