/*
 * Passes a stone when three locks or protections are all absent; its cell is not read.
 */
#include "vantrel/game/selector/NO_RUNES.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

bool NO_RUNES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return !stone->lockExplode && !stone->isIndestructible() && !stone->lockCombination;
}

}  // namespace vantrel::game::selector
