/*
 * Delegates the decision to goal utilities supplied beforehand through setup; without them check
 * throws, even for a null stone, while with them null is simply refused.
 */
#include "vantrel/game/directionRules/RULE_GOALL.h"

#include "foundation/errors/IllegalOperationError.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"

namespace vantrel::game::directionRules {

bool RULE_GOALL::check(GameStone*, GameStone* nextStone, const StoneType*) {
  if (!_goalUtils) throw foundation::errors::IllegalOperationError("RULE_GOALL used before setup");
  return nextStone && _goalUtils->checkStone(nextStone);
}

}  // namespace vantrel::game::directionRules
