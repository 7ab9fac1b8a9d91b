/*
 * Widens the base check by four kinds. The base is asked first and is passed a null stone as it
 * is, so only the added kinds need a stone.
 */
#include "vantrel/game/selector/MOTION_BLOCKERS_CELLS.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool MOTION_BLOCKERS_CELLS::check(GameCell* cell, GameStone* stone) {
  if (BLOCKERS_CELLS::check(cell, stone)) return true;
  if (!stone) return false;
  const StoneType* type = stone->stoneType();
  return type == StoneType::FLOWER || type == StoneType::FISH || type == StoneType::PLATFORM_BTN ||
         type == StoneType::PLATFORM_LEVER;
}

}  // namespace vantrel::game::selector
