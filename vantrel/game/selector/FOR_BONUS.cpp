/*
 * Accepts a movable stone with no explosion pending whose kind is flagged regular; that kind must
 * not be null.
 */
#include "vantrel/game/selector/FOR_BONUS.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool FOR_BONUS::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return !stone->isDelayedExplosion() && stone->isMovable() && stone->stoneType()->regular;
}

}  // namespace vantrel::game::selector
