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

}  // namespace
