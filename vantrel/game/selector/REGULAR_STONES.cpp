/*
 * Reads only the kind's regular flag, so effects, layers and match locks make no difference.
 */
#include "vantrel/game/selector/REGULAR_STONES.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool REGULAR_STONES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType()->regular;
}

}  // namespace vantrel::game::selector
