/*
 * Lets a short line join a match when the line crossing it is long.
 */
#include "pollek/game/PollekCombinationFinder.h"

#include <typeinfo>

#include "inject/reflection/ClassBuilder.h"

namespace pollek::game {

INJECT_CLASS(PollekCombinationFinder, "com.tramlo.pollek.game.PollekCombinationFinder",
             "com.tramlo.vantrel.game.CombinationFinder", nullptr)
    .ctor<>();

PollekCombinationFinder::PollekCombinationFinder() { minLengthRule(typeid(PollekCombinationFinder), LONG_ARM); }

int PollekCombinationFinder::getMinLength(bool onlySimpleCombinations, const SideList* otherLine) {
  // A crossing arm of 4 gives 1; an arm of 3, a null one or a simple search gives MIN_COMBINATION.
  if (!onlySimpleCombinations && otherLine && otherLine->size() >= LONG_ARM) return 1;
  return MIN_COMBINATION;
}

}  // namespace pollek::game
