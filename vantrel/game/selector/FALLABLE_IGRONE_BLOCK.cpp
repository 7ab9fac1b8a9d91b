/*
 * Asks isMovable() alone; the fall locks and columns that FALLABLE refuses do not count here.
 */
#include "vantrel/game/selector/FALLABLE_IGRONE_BLOCK.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

bool FALLABLE_IGRONE_BLOCK::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->isMovable();
}

}  // namespace vantrel::game::selector
