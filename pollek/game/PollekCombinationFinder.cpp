#include "pollek/game/PollekCombinationFinder.h"

#include "inject/reflection/ClassBuilder.h"

namespace pollek::game {

INJECT_CLASS(PollekCombinationFinder, "com.tramlo.pollek.game.PollekCombinationFinder",
             "com.tramlo.vantrel.game.CombinationFinder", nullptr)
    .ctor<>();

int PollekCombinationFinder::getMinLength(bool onlySimpleCombinations, const SideList* otherLine) {
  if (!onlySimpleCombinations && otherLine && otherLine->size() >= 4) return 1;
  return MIN_COMBINATION;
}

}  // namespace pollek::game
