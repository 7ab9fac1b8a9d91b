/*
 * Decides whether a move hits an obstacle by going through the exploded stones until one
 * qualifies, and registers the checker with the injector. The answer depends on the stones alone:
 * the combination is not read and its priority stays as it was.
 */
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/BarriersBehavior.h"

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

BarriersBehavior::BarriersBehavior() = default;
BarriersBehavior::~BarriersBehavior() = default;

bool BarriersBehavior::check(Combination& /*combination*/, const StoneList& stones) {
  for (const auto& stone : stones) {
    const StoneType* own = stone->getStoneType();
    // A stone without a type can still qualify by being sanded, so the null test guards just the
    // isBarrier call. An empty list gives false.
    if ((own != nullptr && StoneType::isBarrier(own)) || own == StoneType::SWIRL || stone->isSand()) return true;
  }
  return false;
}

INJECT_EXTERNAL_CLASS(BarriersBehavior, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.BarriersBehavior",
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.TypeCombinationChecker", nullptr)
    .ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
