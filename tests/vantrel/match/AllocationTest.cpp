#include <gtest/gtest.h>

#include "support/CountingAllocator.h"
#include "vantrel/match/MatchFixture.h"

using testsupport::allocations;

namespace {

using namespace matchtest;

TEST(MatchAllocation, NoMatchAndNoMoveCostNoAllocation) {
  Board board({"RGBY", "BYRG", "RGBY", "BYRG"});
  const auto stones = board.stones();
  CombinationList result;
  // The first search sizes the scratch lists.
  board.finder->findAll(stones, true, result);
  ASSERT_TRUE(result.empty());
  ASSERT_FALSE(board.anyMove());

  const long before = allocations.load();
  board.finder->findAll(stones, true, result);
  const bool anyMove = board.anyMove();
  const long made = allocations.load() - before;
  EXPECT_TRUE(result.empty());
  EXPECT_FALSE(anyMove);
  EXPECT_EQ(made, 0);
}

// Into a list kept between searches, the move list reuses both the list and
// the combinations the list held, and gives the moves the returned list has.
TEST(MatchAllocation, MoveListIntoAKeptListCostsNoAllocationOnceWarm) {
  Board board({"RRGRB", "GBRGY", "RGBYR", "YRBRG"});
  auto* rule = directionRules::RULE_EQUAL_TYPE::instance;
  const CombinationList returned = board.moves();
  ASSERT_FALSE(returned.empty());
  std::vector<const GameStone*> expected;
  for (const auto& move : returned) expected.push_back(move->stone());

  CombinationList kept;
  board.hints->findPossibleCombination(board.field(), rule, kept);
  const long before = allocations.load();
  board.hints->findPossibleCombination(board.field(), rule, kept);
  const long made = allocations.load() - before;
  std::vector<const GameStone*> listed;
  for (const auto& move : kept) listed.push_back(move->stone());
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(made, 0);
}

}  // namespace
