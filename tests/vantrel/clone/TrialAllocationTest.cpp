// A warm trial move (align, play, restore) allocates nothing: the copy's
// cells and stones are reused, its timeline's lists are pooled and what
// the explosions make per stone is recycled.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "support/CountingAllocator.h"
#include "tests/vantrel/clone/CloneFixture.h"


namespace clonetest {
namespace {

using testsupport::allocations;

// Allocations of one trial of each move, after the same moves played
// `warmRounds` times.
long allocationsOfTrials(CopiedLevel& level, const GameField::CombinationList& moves, int warmRounds = 1) {
  // The results are let go at once, as the analysis does.
  auto each = [&] {
    for (const auto& move : moves) {
      level.trial(move);
      level.results.clear();
    }
  };
  for (int round = 0; round < warmRounds; ++round) each();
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

// 9×9 demo boards with goal stones and blockers: their hits fly goal items
// to the panel and peel blocker layers, and those records are recycled too.
TEST(TrialAllocation, WarmTrialMovesOnNineByNineDemoBoardsAllocateNothing) {
  struct Case {
    int level;
    std::int32_t seed;
  };
  // The spare lists and free blocks reach their sizes over the first rounds.
  const int WARM_ROUNDS = 10;
  for (const Case& c : {Case{4, 7}, Case{4, 23}, Case{8, 7}, Case{8, 23}, Case{12, 7}, Case{12, 23}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " seed " + std::to_string(c.seed));
    CopiedLevel level(c.level, c.seed);
    GameField::CombinationList moves = level.game.possibleMoves();
    ASSERT_FALSE(moves.empty());
    if (moves.size() > 8) moves.resize(8);
    EXPECT_EQ(allocationsOfTrials(level, moves, WARM_ROUNDS), 0);
  }
}

// Only a view reads a stone's fly items and peeled layers; a copy stone that
// outlives its trial must not carry them into the next, or they pile up.
TEST(TrialAllocation, TheCopysStonesKeepNoHitRecordsAfterTrials) {
  CopiedLevel level(12, 7);
  GameField::CombinationList moves = level.game.possibleMoves();
  ASSERT_FALSE(moves.empty());
  for (int round = 0; round < 3; ++round)
    for (const auto& move : moves) ASSERT_NE(level.trial(move), nullptr);
  GameField& copy = level.copy();
  for (int x = 0; x < copy.width(); ++x)
    for (int y = 0; y < copy.height(); ++y) {
      const GameCell* cell = copy.getCell(x, y);
      const GameStone* stone = cell ? cell->getStone().get() : nullptr;
      if (stone == nullptr) continue;
      SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
      EXPECT_TRUE(stone->flyEffects.empty());
      EXPECT_TRUE(stone->listPrepareEffects.empty());
    }
}

}  // namespace
}  // namespace clonetest
