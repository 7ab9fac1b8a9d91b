/*
 * Adds up what _goalUtils->specialDrop returns for each exploded stone and, if the total is above
 * zero, adds it to the combination's priority. _goalUtils must be set before check is called.
 */
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/SpecialDropBehavior.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {

SpecialDropBehavior::SpecialDropBehavior() = default;
SpecialDropBehavior::~SpecialDropBehavior() = default;

bool SpecialDropBehavior::check(Combination& combination, const StoneList& stones) {
  int sum = 0;
  // The whole list is summed before anything is judged, so a stone worth 0 does not end the walk:
  // values of 2, 0 and 3 add 5.
  for (const auto& stone : stones) sum += _goalUtils->specialDrop(stone.get());
  // Leaves before the priority is touched, so a rejected combination keeps its score. An empty
  // list ends here too, with a sum of 0.
  if (sum <= 0) return false;
  combination.priority += sum;
  return true;
}

INJECT_EXTERNAL_CLASS(SpecialDropBehavior, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.SpecialDropBehavior",
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.TypeCombinationChecker", nullptr)
    .ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
