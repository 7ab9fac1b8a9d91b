/*
 * Needs the last-step flag set and the match lock clear, both read from the stone itself.
 */
#include "vantrel/game/selector/LAST_STEP_FINISH_MOVE.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

bool LAST_STEP_FINISH_MOVE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->lastStepMove && !stone->lockCombination;
}

}  // namespace vantrel::game::selector
