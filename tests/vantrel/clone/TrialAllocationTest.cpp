// A warm trial move (align, play, restore) allocates nothing: the copy's
// cells and stones are reused, its timeline's lists are pooled and what
// the explosions make per stone is recycled.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "support/CountingAllocator.h"
#include "tests/vantrel/clone/CloneFixture.h"
#include "vantrel/game/LayerTally.h"
#include "vantrel/game/stonesComponents/ClimbData.h"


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

// The analysis may hold the best result so far while the next trial runs:
// that trial takes the copy's other result, with its room and counters, and
// each result is written as a new one would be.
TEST(TrialAllocation, ATrialWhileTheLastResultIsHeldTakesTheOtherResult) {
  CopiedLevel level(1);
  GameField::CombinationList moves = level.game.possibleMoves();
  ASSERT_GE(moves.size(), 2u);
  if (moves.size() > 4) moves.resize(4);
  std::shared_ptr<CombinationData> held;
  const auto each = [&] {
    for (const auto& move : moves) {
      std::shared_ptr<CombinationData> result = level.trial(move);
      ASSERT_NE(result, nullptr);
      EXPECT_EQ(result->combination, move);
      EXPECT_NE(result, held);
      level.results.clear();
      held = std::move(result);
    }
  };
  // Warm with every result let go at once: the blocks a trial makes go round.
  for (const auto& move : moves) {
    level.trial(move);
    level.results.clear();
  }
  const long before = allocations.load();
  each();
  EXPECT_EQ(allocations.load() - before, 0);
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

// A belt or platform carries climb cells: the copy's cell that loses its
// record keeps it for the next one that gains one, as a new record (no climb
// left shown on the side), so that aligning such a board allocates none.
TEST(TrialAllocation, AClimbRecordACopyCellLosesServesTheNextCellThatGainsOne) {
  CopiedLevel level(55);
  GameField& real = level.real();
  GameCell* from = nullptr;
  GameCell* to = nullptr;
  for (int y = 0; y < real.height(); ++y)
    for (int x = 0; x < real.width(); ++x) {
      GameCell* cell = real.getCell(x, y);
      if (cell == nullptr || !cell->getStone()) continue;
      if (cell->climb && (from == nullptr || (cell->climb->visible && !from->climb->visible))) from = cell;
      if (!cell->climb && to == nullptr) to = cell;
    }
  ASSERT_NE(from, nullptr);
  ASSERT_NE(to, nullptr);
  // Values a new record lacks, so that a kept one would show them.
  from->climb->visible = true;
  from->climb->hide = true;
  from->climb->showExplosion = true;
  ASSERT_TRUE(level.builder->configure());
  const long shown = vantrel::game::climbShownTally.held;
  const long records = vantrel::game::climbDataTally.held;
  auto carry = [&](GameCell& a, GameCell& b) {
    std::swap(a.climb, b.climb);
    return level.builder->configure();
  };
  // Carried there and back, twice to warm, then once counted.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(carry(*from, *to));
    ASSERT_TRUE(carry(*to, *from));
  }
  ASSERT_TRUE(carry(*from, *to));
  const GameCell& copyTo = *level.copy().getCell(to->posX(), to->posY());
  ASSERT_TRUE(copyTo.climb);
  EXPECT_NE(copyTo.climb.get(), to->climb.get());
  EXPECT_TRUE(copyTo.climb->visible && copyTo.climb->hide && copyTo.climb->showExplosion);
  EXPECT_EQ(copyTo.climb->type, to->climb->type);
  EXPECT_EQ(copyTo.climb->area, to->climb->area);
  EXPECT_FALSE(level.copy().getCell(from->posX(), from->posY())->climb);
  // The kept record counts as a record, not as a shown one.
  EXPECT_EQ(vantrel::game::climbShownTally.held, shown);
  EXPECT_LE(vantrel::game::climbDataTally.held, records + 1);
  const long before = allocations.load();
  ASSERT_TRUE(carry(*to, *from));
  ASSERT_TRUE(carry(*from, *to));
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(vantrel::game::climbShownTally.held, shown);
}

}  // namespace
}  // namespace clonetest
