/*
 * Widens BLOCKERS with further kinds, tried once the base check has refused.
 */
#include "vantrel/game/selector/BLOCKERS_CAMERA.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool BLOCKERS_CAMERA::check(GameCell* cell, GameStone* stone) {
  if (BLOCKERS::check(cell, stone)) return true;
  // The base check also returns false for null, so stone is tested before its type is read.
  if (!stone) return false;
  const StoneType* type = stone->stoneType();
  return type == StoneType::MILK || type == StoneType::FLOWER || type == StoneType::FISH;
}

}  // namespace vantrel::game::selector
