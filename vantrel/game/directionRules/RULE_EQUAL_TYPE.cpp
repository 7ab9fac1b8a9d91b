/*
 * Accepts the next stone only if its kind is the one sought and it can match, then applies the
 * neighbour conditions of RULE_ANY_TYPE.
 */
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/directionRules/RULE_ANY_TYPE.h"

namespace vantrel::game::directionRules {

namespace {
constinit RULE_EQUAL_TYPE shared;
}

RULE_EQUAL_TYPE* const RULE_EQUAL_TYPE::instance = &shared;

bool RULE_EQUAL_TYPE::check(GameStone* stone, GameStone* nextStone, const StoneType* stoneType) {
  // The leading null test guards every later call; RANDOM is refused even when both kinds are
  // equal, as is a level below 1.
  return nextStone && stoneType == nextStone->stoneType() && !nextStone->lockCombination &&
         stoneType != StoneType::RANDOM && nextStone->canMatch() && nextStone->level() >= 1 &&
         RULE_ANY_TYPE::linkable(stone, nextStone, stoneType);
}

}  // namespace vantrel::game::directionRules
