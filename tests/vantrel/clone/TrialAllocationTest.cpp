// A warm trial move (align, play, restore) allocates little: the copy's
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
long allocationsPerTrial(CopiedLevel& level, const GameField::CombinationList& moves) {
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
  return (allocations.load() - before) / static_cast<long>(moves.size());
}

TEST(TrialAllocation, AWarmTrialMoveOnAPlainBoardAllocatesLittle) {
  CopiedLevel level(1);
  GameField::CombinationList moves = level.game.possibleMoves();
  ASSERT_FALSE(moves.empty());
  if (moves.size() > 4) moves.resize(4);
  const long perTrial = allocationsPerTrial(level, moves);
  RecordProperty("allocationsPerTrial", static_cast<int>(perTrial));
  // Was 107, then 54, then 8; the explosions, their actions and lists, the
  // empty stones left behind, the stones' rules and the result's exploded
  // list are reused now. What remains is the move's own bookkeeping:
  // counters met for the first time, the matches found, the cascade's end.
  EXPECT_LE(perTrial, 7);
}

}  // namespace
}  // namespace clonetest
