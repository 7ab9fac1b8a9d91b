/*
 * Matches a next stone of kind RANDOM unless it reports amber or an ink element; a null stone
 * never matches.
 */
#include "vantrel/game/directionRules/RULE_TYPE_RANDOM.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::directionRules {

bool RULE_TYPE_RANDOM::check(GameStone*, GameStone* nextStone, const StoneType*) {
  return nextStone && nextStone->getStoneType() == StoneType::RANDOM && !nextStone->isAmber() &&
         !nextStone->isInkElement();
}

}  // namespace vantrel::game::directionRules
