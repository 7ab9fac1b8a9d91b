/*
 * Accepts every combination and serves to rank them: priority grows with the number of blocker
 * stones hit and with the row of the combination's own stone. Because check returns true even for
 * an empty list, a true from it says nothing about the stones.
 */
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/RandomBehavior.h"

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

RandomBehavior::RandomBehavior() = default;
RandomBehavior::~RandomBehavior() = default;

bool RandomBehavior::check(Combination& combination, const StoneList& stones) {
  for (const auto& stone : stones) {
    // The tests are joined by ||, so a stone that passes several of them still adds just one.
    if (stone->isBarrier() || stone->stoneType() == StoneType::SWIRL || stone->isNet() || stone->isAmber() ||
        stone->isSand() || stone->isInkElement())
      ++combination.priority;
  }
  // Whole-number division makes steps of three rows: rows 0 to 2 add 0, rows 3 to 5 add 1, and row
  // 8 adds 2. A combination without a stone of its own skips this part.
  if (const GameStone* centre = combination.stone()) combination.priority += centre->posY() / 3;
  return true;
}

INJECT_EXTERNAL_CLASS(RandomBehavior, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.RandomBehavior",
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.TypeCombinationChecker", nullptr)
    .ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
