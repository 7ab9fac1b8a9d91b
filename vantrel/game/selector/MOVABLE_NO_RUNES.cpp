/*
 * Four tests must all hold; a stone locked against exploding is turned down even if it could move.
 */
#include "vantrel/game/selector/MOVABLE_NO_RUNES.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool MOVABLE_NO_RUNES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->isMovable() && !stone->lockExplode && !stone->isIndestructible() && !stone->getStoneType()->rune;
}

}  // namespace vantrel::game::selector
