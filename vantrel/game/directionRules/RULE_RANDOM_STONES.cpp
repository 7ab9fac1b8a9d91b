/*
 * Accepts the next stone when both it and the kind sought are RANDOM and it is free of amber, sand
 * and ink; a previous stone, if there is one, must not be sand.
 */
#include "vantrel/game/directionRules/RULE_RANDOM_STONES.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::directionRules {

bool RULE_RANDOM_STONES::check(GameStone* stone, GameStone* nextStone, const StoneType* stoneType) {
  return nextStone && stoneType == StoneType::RANDOM && stoneType == nextStone->stoneType() &&
         !nextStone->isAmber() && !nextStone->isSand() && !nextStone->isInkElement() && !(stone && stone->isSand());
}

}  // namespace vantrel::game::directionRules
