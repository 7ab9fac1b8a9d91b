/*
 * Accepts a stone by the regular flag of its kind, ignoring the kind sought; null is refused.
 */
#include "vantrel/game/directionRules/RULE_REGULAR.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::directionRules {

bool RULE_REGULAR::check(GameStone*, GameStone* nextStone, const StoneType*) {
  return nextStone && nextStone->stoneType()->regular;
}

}  // namespace vantrel::game::directionRules
