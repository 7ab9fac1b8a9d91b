/*
 * Accepts stones of one kind that are neither falling nor about to explode.
 */
#include "vantrel/game/selector/BY_STONE_TYPE_NO_BLOCKERS.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

bool BY_STONE_TYPE_NO_BLOCKERS::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  if (stone->lockFall || stone->isDelayedExplosion() || stone->stoneType() != _stoneType) return false;
  // notBlocked() is enough alone; a blocked stone still passes if it has no amber, sand or ink, so
  // a net does not refuse it.
  return stone->notBlocked() || (!stone->isAmber() && !stone->isSand() && !stone->isInkElement());
}

}  // namespace vantrel::game::selector
