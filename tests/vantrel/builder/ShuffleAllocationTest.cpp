// The in-game shuffle runs in some move of a built board: its lists wait with
// their room from the board's set-up. Counts every operator new of this test
// binary.
#include <gtest/gtest.h>

#include "foundation/LogWatch.h"
#include "support/CountingAllocator.h"
#include "vantrel/builder/BuilderFixture.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/game/selector/SHUFFLE_STONES.h"
#include "vantrel/game/selector/SelectType.h"

namespace buildertest {
namespace {

TEST(ShuffleAllocation, TheFirstShuffleOfABuiltBoardTakesNoListRoom) {
  // A move and no ready match: the shuffle counts, lists and deals nothing.
  Wiring level({"????", "????", "????", "????"});
  FieldBuilder builder;
  auto field = level.build(builder);
  ASSERT_NE(field, nullptr);
  selector::SHUFFLE_STONES shuffleStones;
  // What a move has warmed before: the board's searches and selection, in
  // lists of their own.
  {
    FieldBuilder::CombinationList moves;
    moves.reserve(CombinationFinder::MOVE_LIST_ROOM);
    field->findPossibleCombination(directionRules::RULE_EQUAL_TYPE::instance, moves);
    moves.clear();
    field->findPossibleCombination(directionRules::RULE_EQUAL_TYPE::instance, moves);
    (void)FieldBuilder::haveCombinations(*field, false);
    FieldBuilder::StoneList stones;
    field->table()->selectStones(&shuffleStones, selector::SelectType::ACTIVE_FIELD, nullptr, stones);
  }
  // The suite's watcher formats every line; only the shuffle's own work is counted.
  auto watcher = foundation::setLogWatcher(nullptr);
  const long before = testsupport::allocations.load();
  FieldBuilder::fillFieldAndRemoveCombinations(*field, &shuffleStones);
  const long made = testsupport::allocations.load() - before;
  foundation::setLogWatcher(watcher);
  EXPECT_EQ(made, 0);
  EXPECT_FALSE(FieldBuilder::haveCombinations(*field, false));
  EXPECT_TRUE(FieldBuilder::_shuffledStones.empty());
  EXPECT_TRUE(FieldBuilder::_shuffleMoves.empty());
}

}  // namespace
}  // namespace buildertest
