/*
 * Accepts stones of kind EMPTY_COLUMN, compared by pointer; a missing stone is refused, not taken
 * as empty.
 */
#include "vantrel/game/selector/EMPTY_COLUMN_STONES.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool EMPTY_COLUMN_STONES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() == StoneType::EMPTY_COLUMN;
}

}  // namespace vantrel::game::selector
