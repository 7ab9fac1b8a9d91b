#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/BottomBehavior.h"

#include <cstdio>
#include <cstdlib>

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

BottomBehavior::BottomBehavior() {
  // The walk up a column stops at the first goal stone.
  stonesCache.reserve(1);
}
BottomBehavior::~BottomBehavior() = default;

const GameStone* BottomBehavior::goalAbove(const StoneList& stones) {
  // The skip rule takes goal stones only: when no stone can be one, no
  // column holds any. The rule asks the utilities it was set up with.
  if (const GoalPriorityUtils* goals = skipRule.goalUtils(); goals != nullptr && goals->namesNoStone()) {
#ifdef M3_ALIGN_CHECK
    if (walkAbove(stones) != nullptr) {
      std::fprintf(stderr, "BottomBehavior: a goal stone stood above where none could\n");
      std::abort();
    }
#endif
    return nullptr;
  }
  return walkAbove(stones);
}

const GameStone* BottomBehavior::walkAbove(const StoneList& stones) {
  for (const auto& stone : stones) {
    const GameCell* cell = cloneField->getCell(stone->posX(), stone->posY());
    if (cell == nullptr || cell->getDirection() == nullptr) continue;
    stonesCache.clear();
    cloneField->selectStonesByDirection(Direction::invert(cell->getDirection()), nullptr, stone->posX(),
                                        stone->posY(), 1, &selectRule, &skipRule, stonesCache);
    if (!stonesCache.empty()) return stonesCache.front().get();
  }
  return nullptr;
}

bool BottomBehavior::check(Combination& combination, const StoneList& stones) {
  if (cloneField == nullptr) return false;
  // The classification's combinations share their exploded stones; only
  // the distance to each combination differs.
  const GameStone* above = keptAnswer(stones, _above, [&] { return goalAbove(stones); }, "BottomBehavior");
  if (above == nullptr) return false;
  combination.priority = 10 - getDistance(*above, combination);
  return true;
}

void BottomBehavior::inited() { skipRule.setup(_goalUtils); }

INJECT_EXTERNAL_CLASS(BottomBehavior, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.BottomBehavior",
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.TypeCombinationChecker", nullptr)
    .ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
