/*
 * Places no condition on either stone or the kind, and so never ends a walk.
 */
#include "vantrel/game/directionRules/RULE_ANY.h"

namespace vantrel::game::directionRules {

bool RULE_ANY::check(GameStone*, GameStone*, const StoneType*) { return true; }

}  // namespace vantrel::game::directionRules
