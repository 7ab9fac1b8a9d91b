#include "vantrel/game/directionRules/RULE_LINE_SELECTOR.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::directionRules {

bool RULE_LINE_SELECTOR::check(GameStone* stone, GameStone* nextStone, const StoneType*) {
  bool swirl = false;
  if (nextStone && nextStone->getStoneType() == StoneType::SWIRL && !nextStone->isAmber() && !nextStone->isSand() &&
      !nextStone->isInkElement()) {
    ++swirlCount;
    swirl = true;
  }
  if (!stone) return true;
  // The swirl that reaches the limit is still taken; the walk stops after it.
  return swirlCount < maxSwirl || (swirl && swirlCount == maxSwirl);
}

}  // namespace vantrel::game::directionRules
