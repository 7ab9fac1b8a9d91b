/*
 * Repeats the four tests of MOVABLE_NO_RUNES and adds the bonus one, so a change to the shared
 * rules has to be made in both.
 */
#include "vantrel/game/selector/MOVABLE_NO_RUNES_NO_BONUS.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool MOVABLE_NO_RUNES_NO_BONUS::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->isMovable() && !stone->lockExplode && !stone->isIndestructible() && !stone->getStoneType()->rune &&
         !StoneEffect::isBonus(stone->effect());
}

}  // namespace vantrel::game::selector
