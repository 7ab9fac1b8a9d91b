/*
 * Finds places fit for ink by asking the cell first, then the layers on the stone, then its kind.
 */
#include "vantrel/game/selector/FOR_INKWELL.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool FOR_INKWELL::check(GameCell* cell, GameStone* stone) {
  if (!stone) return false;
  if (!cell || cell->hasInk()) return false;
  // A mirror cell needs ice or a puddle: with both levels at 0 it is refused, with either at 1 it
  // goes on to the stone tests.
  if (cell->mirror && cell->iceLevel <= 0 && cell->puddleLevel < 1) return false;
  if (stone->isAmber() || stone->isSand() || stone->isInkElement()) return false;
  const StoneType* type = stone->stoneType();
  return type != StoneType::MOTION && type != StoneType::FISH && type != StoneType::WATER && type != StoneType::PLATE &&
         type != StoneType::CHEST && type != StoneType::INKWELL;
}

}  // namespace vantrel::game::selector
