/*
 * Accepts a next stone that is neither lockExplode nor indestructible; a SWIPE stone passes even
 * when one of those holds, and null is refused.
 */
#include "vantrel/game/directionRules/RULE_SKIP_DESTRUCTABLE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::directionRules {

bool RULE_SKIP_DESTRUCTABLE::check(GameStone*, GameStone* nextStone, const StoneType*) {
  if (!nextStone) return false;
  if (!nextStone->lockExplode && !nextStone->getInfo()->isIndestructible()) return true;
  return nextStone->stoneType() == StoneType::SWIPE;
}

}  // namespace vantrel::game::directionRules
