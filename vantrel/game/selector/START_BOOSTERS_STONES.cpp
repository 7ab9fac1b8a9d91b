/*
 * SHUFFLE_STONES::check() goes first because it refuses the null stone that the lookup would
 * dereference.
 */
#include "vantrel/game/selector/START_BOOSTERS_STONES.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

bool START_BOOSTERS_STONES::check(GameCell* cell, GameStone* stone) {
  return SHUFFLE_STONES::check(cell, stone) && _reqStoneTypes.find(stone->getStoneType()) == _reqStoneTypes.end();
}

}  // namespace vantrel::game::selector
