/*
 * Tells whether a horn is near a combination's exploded stones, and whether a board copy can be
 * ruled out as holding one. check hands the stones and selectRule to the inherited anyAround and
 * leaves the combination's priority alone. noneOnCopy works from the compact board's kind bits and
 * rows instead, and copyKinds returns as a mask the same four kinds that noneOnCopy looks at. A
 * false from noneOnCopy means "not ruled out", which is weaker than "a horn is there".
 */
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/HornBehavior.h"

#include <bit>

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

HornBehavior::HornBehavior() = default;
HornBehavior::~HornBehavior() = default;

bool HornBehavior::check(Combination& /*combination*/, const StoneList& stones) {
  return anyAround(stones, selectRule);
}

bool HornBehavior::noneOnCopy(const CompactBoard& board) const {
  // The rule asks the stored kind. A horn shows it as its relative kind
  // unless a super, swipe or ice-cream effect shows that kind instead.
  const std::uint64_t present = board.kindsPresent();
  // The shift binds tighter than the &, so this tests the one bit at the kind's id. A horn shown
  // as such settles the answer without a look at the stones.
  if (present >> StoneType::HORN->id() & 1) return false;
  for (const StoneType* shown : {StoneType::SUPER, StoneType::SWIPE, StoneType::ICE_CREAM}) {
    if (!(present >> shown->id() & 1)) continue;
    const std::uint64_t* rows = board.kindRows(shown);
    // A kind that is present but has no rows can't be searched, so a horn can't be ruled out.
    if (rows == nullptr) return false;
    // Bit x of a row stands for column x, and bits &= bits - 1 drops the lowest set bit, so the
    // loop runs once per marked place. On a board 9 wide, bit 4 of row 2 leads to stone 4 + 2 * 9
    // = 22.
    for (int y = 0; y < board.height(); ++y)
      for (std::uint64_t bits = rows[y]; bits; bits &= bits - 1) {
        const GameStone* stone = board.stones()[std::countr_zero(bits) + y * board.width()];
        // A marked place without a stone counts like a horn: true may be returned only once every
        // marked stone is known to be something else.
        if (stone == nullptr || stone->getStoneType() == StoneType::HORN) return false;
      }
  }
  return true;
}

std::uint64_t HornBehavior::copyKinds() const {
  // Built from the same kinds as noneOnCopy reads; a kind added to one list belongs in the other
  // too.
  std::uint64_t kinds = 0;
  for (const StoneType* kind : {StoneType::HORN, StoneType::SUPER, StoneType::SWIPE, StoneType::ICE_CREAM})
    kinds |= std::uint64_t{1} << kind->id();
  return kinds;
}

INJECT_EXTERNAL_CLASS(HornBehavior, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.HornBehavior",
                      "com.tramlo.vantrel.game.unitTest.behaviorPatterns.typeCheckers.TypeCombinationChecker", nullptr)
    .ctor<>();

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
