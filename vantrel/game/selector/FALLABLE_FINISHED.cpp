/*
 * Reports the stone's finishFall flag as it stands, without asking about its cell or kind.
 */
#include "vantrel/game/selector/FALLABLE_FINISHED.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

bool FALLABLE_FINISHED::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->finishFall;
}

}  // namespace vantrel::game::selector
