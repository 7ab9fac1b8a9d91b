// A warm trial move (align, play, restore) allocates nothing: the copy's
// cells and stones are reused, its timeline's lists are pooled and what
// the explosions make per stone is recycled.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/CountingAllocator.h"
#include "tests/vantrel/clone/CloneFixture.h"


namespace clonetest {
namespace {

using testsupport::allocations;

// Allocations of one trial of each move, after the same moves played once.
long allocationsOfTrials(CopiedLevel& level, const GameField::CombinationList& moves) {
  // The results are let go at once, as the analysis does.
  auto each = [&] {
    for (const auto& move : moves) {
      level.trial(move);
      level.results.clear();
    }
  };
  each();
  const long before = allocations.load();
  testsupport::trapAllocations = std::getenv("TRIAL_TRAP") != nullptr;
  each();
  testsupport::trapAllocations = false;
  return allocations.load() - before;
}

TEST(TrialAllocation, AWarmTrialMoveOnAPlainBoardAllocatesNothing) {
  CopiedLevel level(1);
  GameField::CombinationList moves = level.game.possibleMoves();
  ASSERT_FALSE(moves.empty());
  if (moves.size() > 4) moves.resize(4);
  const long made = allocationsOfTrials(level, moves);
  RecordProperty("allocationsOfTrials", static_cast<int>(made));
  // Per trial it was 107, then 54, then 8, then 7; besides the explosions, their actions
  // and lists, the empty stones left behind, the stones' rules and the
  // result's exploded list, the move's own bookkeeping is reused now: the
  // counters the copy meets itself, the matches found and their action,
  // the cascade's end event and its dispatch, the timeline's frame lists.
  EXPECT_EQ(made, 0);
}

}  // namespace
}  // namespace clonetest
