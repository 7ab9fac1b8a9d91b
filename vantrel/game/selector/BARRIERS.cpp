/*
 * Accepts on any one of three signs: the barrier flag of stoneType(), amber or sand. Null is
 * refused.
 */
#include "vantrel/game/selector/BARRIERS.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool BARRIERS::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType()->barrier || stone->isAmber() || stone->isSand();
}

}  // namespace vantrel::game::selector
