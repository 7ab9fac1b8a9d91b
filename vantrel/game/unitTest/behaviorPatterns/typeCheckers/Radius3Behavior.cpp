#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/Radius3Behavior.h"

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

Radius3Behavior::Radius3Behavior() = default;
Radius3Behavior::~Radius3Behavior() = default;

int Radius3Behavior::goalsInReach(const StoneList& stones) {
  selectRule.watch(&stones);
  stonesCache.clear();
  cloneField->selectStones(&selectRule, selector::SelectType::ACTIVE_FIELD, nullptr, stonesCache);
  selectRule.watch(nullptr);
  return static_cast<int>(stonesCache.size());
}

bool Radius3Behavior::check(Combination& combination, const StoneList& stones) {
  if (cloneField == nullptr || stones.empty()) return false;
  // The classification's combinations share their exploded stones.
  const int inReach = keptAnswer(stones, _inReach, [&] { return goalsInReach(stones); }, "Radius3Behavior");
  if (inReach == 0) return false;
  combination.priority += 30 * inReach;
  return true;
}

void Radius3Behavior::inited() { selectRule.setup(getRadius(), _goalUtils); }

INJECT_EXTERNAL_CLASS(Radius3Behavior, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.Radius3Behavior",
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.TypeCombinationChecker", nullptr)
    .ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
