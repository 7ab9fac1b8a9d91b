/*
 * Decides whether a stone could take part in a match regardless of its kind. The matchability test
 * is local to check, while linkable holds the conditions on neighbouring stones.
 */
#include "vantrel/game/directionRules/RULE_ANY_TYPE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::directionRules {

namespace {
constinit RULE_ANY_TYPE shared;
}

RULE_ANY_TYPE* const RULE_ANY_TYPE::instance = &shared;

bool RULE_ANY_TYPE::check(GameStone* stone, GameStone* nextStone, const StoneType* stoneType) {
  // The null test must come first, because linkable dereferences nextStone unconditionally.
  return nextStone && nextStone->canMatch() && linkable(stone, nextStone, stoneType);
}

bool RULE_ANY_TYPE::linkable(GameStone* stone, GameStone* nextStone, const StoneType* stoneType) {
  // Conditions on the previous stone apply only when the walk has one.
  if (stoneType == StoneType::CRAFT && stone && stone->level() != nextStone->level()) return false;
  // An ink level of 1 still links; 2 or more breaks the line, on either stone.
  if (nextStone->isAmber() || nextStone->isSand() || nextStone->inkElementLevel > 1) return false;
  return !stone || (!stone->isSand() && stone->inkElementLevel < 2);
}

}  // namespace vantrel::game::directionRules
