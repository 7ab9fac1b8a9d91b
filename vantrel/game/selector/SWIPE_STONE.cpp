/*
 * Needs both the SWIPE kind and isMovable(), so a swipe stone that cannot move is refused.
 */
#include "vantrel/game/selector/SWIPE_STONE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool SWIPE_STONE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() == StoneType::SWIPE && stone->isMovable();
}

}  // namespace vantrel::game::selector
