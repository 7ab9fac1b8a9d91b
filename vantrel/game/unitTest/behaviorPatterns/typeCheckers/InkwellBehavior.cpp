/*
 * Tells whether an inkwell is near a combination's exploded stones, by way of the inherited
 * anyAround and selectRule, without changing the combination's priority. For a compact board,
 * noneOnCopy and copyKinds both work from the single bit at the inkwell kind's id.
 */
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/InkwellBehavior.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CompactBoard.h"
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

InkwellBehavior::InkwellBehavior() = default;
InkwellBehavior::~InkwellBehavior() = default;

bool InkwellBehavior::check(Combination& /*combination*/, const StoneList& stones) {
  return anyAround(stones, selectRule);
}

// One bit test is enough here, with no walk over rows or stones. With an id of 5, say, a set bit 5
// gives false and a clear one true.
bool InkwellBehavior::noneOnCopy(const CompactBoard& board) const {
  // The rule asks the relative kind, which the board tallies.
  return !(board.kindsPresent() >> StoneType::INKWELL->id() & 1);
}

// The one is 64 bits wide before the shift, since a plain int could not carry the higher ids.
std::uint64_t InkwellBehavior::copyKinds() const { return std::uint64_t{1} << StoneType::INKWELL->id(); }

INJECT_EXTERNAL_CLASS(InkwellBehavior, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.InkwellBehavior",
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.TypeCombinationChecker", nullptr)
    .ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
