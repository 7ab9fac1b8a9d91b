/*
 * Accepts placeholder stones of kind EMPTY; an empty place is itself a stone here, so null is
 * refused.
 */
#include "vantrel/game/selector/EMPTY_STONES.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool EMPTY_STONES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() == StoneType::EMPTY;
}

}  // namespace vantrel::game::selector
