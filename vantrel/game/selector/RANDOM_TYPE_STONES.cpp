/*
 * Compares the stone's kind with RANDOM by address; the cell plays no part and null is refused.
 */
#include "vantrel/game/selector/RANDOM_TYPE_STONES.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool RANDOM_TYPE_STONES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() == StoneType::RANDOM;
}

}  // namespace vantrel::game::selector
