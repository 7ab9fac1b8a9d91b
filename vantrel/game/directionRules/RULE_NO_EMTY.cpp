/*
 * Lets a walk continue over any stone whose kind is not EMPTY, and ends it at a null stone.
 */
#include "vantrel/game/directionRules/RULE_NO_EMTY.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::directionRules {

bool RULE_NO_EMTY::check(GameStone*, GameStone* nextStone, const StoneType*) {
  return nextStone && nextStone->stoneType() != StoneType::EMPTY;
}

}  // namespace vantrel::game::directionRules
