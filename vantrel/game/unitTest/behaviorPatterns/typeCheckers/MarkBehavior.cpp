/*
 * Accepts a combination as soon as one of its exploded stones is a goal by the test of the shared
 * _goalUtils. The answer is a plain yes or no: the combination's priority stays as it was, however
 * many stones match. _goalUtils must be set before check is called.
 */
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/MarkBehavior.h"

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

MarkBehavior::MarkBehavior() = default;
MarkBehavior::~MarkBehavior() = default;

bool MarkBehavior::check(Combination& /*combination*/, const StoneList& stones) {
  // Spares the walk when the goals name no stone, as checkStone would then have nothing to find.
  if (_goalUtils->namesNoStone()) return false;
  // The first match ends the walk, so the order of the stones does not matter; an empty list gives
  // false.
  for (const auto& stone : stones)
    if (_goalUtils->checkStone(stone.get())) return true;
  return false;
}

INJECT_EXTERNAL_CLASS(MarkBehavior, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.MarkBehavior",
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.TypeCombinationChecker", nullptr)
    .ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
