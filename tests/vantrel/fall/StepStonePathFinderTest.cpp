#include <gtest/gtest.h>

#include "vantrel/fall/FallFixture.h"
#include "display/errors/AbstractMethodError.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/selector/MOVED.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/CloneStonePathFinder.h"

namespace {

using namespace falltest;

TEST(FallStep, StoneAtRestFallsOneCellAndRecordsItsPath) {
  FallBoard b;
  b.draw({"R", ".", "G"});
  EXPECT_EQ(b.step(), 1u);
  EXPECT_EQ(b.rows(), (Rows{".", "R", "G"}));
  EXPECT_EQ(b.path(0, 1), "0,0 0,1");
  EXPECT_EQ(b.stone(0, 1)->spawnIteration, 1);
  // Next step it cannot move: at rest again, and a later fall starts slowly.
  EXPECT_EQ(b.step(), 0u);
  EXPECT_EQ(b.stone(0, 1)->spawnIteration, 0);
  EXPECT_FALSE(b.stone(0, 1)->finishFall);
}

TEST(FallStep, StoneStillFallingKeepsSpeedingUpAndStartsItsPathAtTheNewCell) {
  FallBoard b;
  b.draw({"R", ".", "."});
  b.step();
  EXPECT_EQ(b.step(), 1u);
  // Not at rest, so no start point: only the new cell.
  EXPECT_EQ(b.path(0, 2), "0,2");
  EXPECT_EQ(b.stone(0, 2)->spawnIteration, 2);
}

TEST(FallStep, ColumnAboveOneHoleMovesTogetherInEitherVisitingOrder) {
  FallBoard b;
  for (int round = 0; round < 2; ++round) {
    // The first step with movement flips the visiting order for the second.
    b.draw({"R", "G", "B", "."});
    EXPECT_EQ(b.step(), 3u) << "round " << round;
    EXPECT_EQ(b.rows(), (Rows{".", "R", "G", "B"})) << "round " << round;
  }
}

struct StraightCase {
  const char* name;
  std::initializer_list<std::string> stones;
  std::initializer_list<std::string> cells;
  Rows after;
};

TEST(FallStep, StraightMovesFollowTheCellsFallDirection) {
  const StraightCase cases[] = {
      {"down", {"R", "."}, {".", "."}, {".", "R"}},
      {"up", {".", "R"}, {"^", "^"}, {"R", "."}},
      {"left", {".R"}, {"<<"}, {"R."}},
      {"right", {"R."}, {">>"}, {".R"}},
      {"opposite fall directions do not connect", {"R", "."}, {".", "^"}, {"R", "."}},
      {"a clinch closes the way down", {"R", "."}, {"c", "."}, {"R", "."}},
      {"a fall-locked cell takes nothing", {"R", "."}, {".", "l"}, {"R", "."}},
      {"a fall-locked cell keeps its stone", {"R", "."}, {"l", "."}, {"R", "."}},
  };
  for (const StraightCase& c : cases) {
    FallBoard b;
    b.draw(c.stones, c.cells);
    b.step();
    EXPECT_EQ(b.rows(), c.after) << c.name;
  }
}

// A board whose walk finds something off its place swaps by the board's own
// swap, as the search without shortcuts does: here the empty place below the
// falling stone says it is one column over.
TEST(FallStep, AStoneOffItsPlaceIsSwappedAsWithoutShortcuts) {
  FallBoard fast;
  FallBoard full;
  full.finder->useShortcuts(false);
  for (FallBoard* b : {&fast, &full}) {
    b->draw({"R.", "..", "GB"});
    b->stone(0, 1)->setPosition(1, 1);
  }
  EXPECT_EQ(fast.step(), full.step());
  EXPECT_EQ(fast.rows(), full.rows());
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 2; ++x) {
      const GameStonePtr& one = fast.cell(x, y)->getStone();
      const GameStonePtr& two = full.cell(x, y)->getStone();
      EXPECT_EQ(one->posX() * 10 + one->posY(), two->posX() * 10 + two->posY()) << x << "," << y;
    }
}

// A visit that leaves its stone marked where it stood, marked before the
// search too, changed nothing at its place: the next walk and rest test need
// not ask it again. R waits above a gap without exit while Y falls behind a
// wall of blockers.
TEST(FallStep, AFailedVisitOfAMarkedStoneLeavesItsPlaceUnnamed) {
  struct Case {
    const char* name;
    bool shortcuts;
    bool namedFirst;
    bool namedAgain;
  };
  const Case cases[] = {
      {"shortcuts", true, true, false},
      {"no shortcuts", false, true, true},
  };
  for (const Case& c : cases) {
    FallBoard b;
    b.finder->useShortcuts(c.shortcuts);
    b.draw({"RLY", "#L.", "#L.", "GL."});
    // The first visit marks R: that is a change.
    EXPECT_EQ(b.step(), 1u) << c.name;
    EXPECT_EQ(b.finder->placeNamed(0, 0), c.namedFirst) << c.name;
    EXPECT_EQ(b.step(), 1u) << c.name;
    EXPECT_EQ(b.finder->placeNamed(0, 0), c.namedAgain) << c.name;
    EXPECT_TRUE(b.stone(0, 0)->processed) << c.name;
    EXPECT_EQ(b.rows(), (Rows{"RL.", "#L.", "#LY", "GL."})) << c.name;
  }
}

// The primary ways are kept between updates: a cell whose way changed since
// the last one is followed as it is now.
TEST(FallPrimaryWays, AWayChangedSinceTheLastUpdateIsFollowedAsItIsNow) {
  struct Case {
    const char* name;
    void (*change)(GameCell&);
    std::vector<bool> marked;
  };
  const Case cases[] = {
      {"unchanged", [](GameCell&) {}, {false, true, true}},
      {"the top cell turned up", [](GameCell& cell) { cell.setDirection(Direction::TOP); }, {false, false, true}},
      {"a clinch closes the top cell's way down", [](GameCell& cell) { cell.clinchId = 1; }, {false, false, true}},
  };
  for (const Case& c : cases) {
    FallBoard b;
    b.draw({"R", "G", "B"});
    b.step();
    c.change(*b.cell(0, 0));
    b.finder->resetPrimaryDirectionsCache();
    b.step();
    for (int y = 0; y < 3; ++y) EXPECT_EQ(b.cell(0, y)->avaliableForPrimaryMove, c.marked[y]) << c.name << " y " << y;
  }
}

TEST(FallSlide, BlockedStoneTriesLowerLeftThenLowerRight) {
  FallBoard b;
  b.draw({".R.", ".L."});
  b.step();
  EXPECT_EQ(b.rows(), (Rows{"...", "RL."}));
  EXPECT_EQ(b.path(0, 1), "1,0 0,1");

  // A stone at rest on the bottom row is in the way just as a blocker is.
  b.draw({"R.", "G."});
  b.step();
  EXPECT_EQ(b.rows(), (Rows{"..", "GR"}));
}

// The spread leaves out a neighbour that could reach a place only by a
// slide where nothing slides in; a diagonal fall is no slide, even into a
// place a straight fall reaches.
TEST(FallSlide, DiagonalFallsReachPlacesThatStraightFallsReachToo) {
  FallBoard b;
  b.draw({"R.", "G."});
  b.cell(0, 0)->setDirection(Direction::BOTTOM_RIGHT);
  b.finder->resetPrimaryDirectionsCache();
  b.step();
  EXPECT_EQ(b.rows(), (Rows{"..", "GR"})) << "into a free place";

  b.draw({"RB", "G."});
  b.cell(0, 0)->setDirection(Direction::BOTTOM_RIGHT);
  b.finder->resetPrimaryDirectionsCache();
  b.step();
  EXPECT_EQ(b.rows(), (Rows{"R.", "GB"})) << "the straight fall takes the place first";
}

TEST(FallSlide, NeverIntoACellThatAStraightFallReaches) {
  FallBoard b;
  // G is in the middle of a step (fall-locked) but still claims the cell
  // below it, so R slides to the right.
  b.draw({"GR.", ".L."});
  b.stone(0, 0)->lockFall = true;
  b.step();
  EXPECT_EQ(b.rows(), (Rows{"G..", ".LR"}));
}

// A stone whose fall is blocked slides into the one diagonal of its fall
// that no fall claims, for each straight fall; with both claimed it stays.
// Null cells fill the rest, so a slide looked for anywhere else finds none.
// The claiming stones are mid-step (fall-locked). Searched with and without
// the shortcuts: without them the stone is visited even where both slides
// are closed.
TEST(FallSlide, EachStraightFallSlidesOnlyIntoAnUnclaimedDiagonal) {
  const StraightCase cases[] = {
      {"down, left claimed", {"###", "GR#", ".L."}, {"...", "...", "..."}, {"###", "G.#", ".LR"}},
      {"down, right claimed", {"###", "#RG", ".L."}, {"...", "...", "..."}, {"###", "#.G", "RL."}},
      {"down, both claimed", {"###", "GRY", ".L."}, {"...", "...", "..."}, {"###", "GRY", ".L."}},
      {"up, left claimed", {".L.", "GR#", "###"}, {"^^^", "^^^", "^^^"}, {".LR", "G.#", "###"}},
      {"up, right claimed", {".L.", "#RG", "###"}, {"^^^", "^^^", "^^^"}, {"RL.", "#.G", "###"}},
      {"up, both claimed", {".L.", "GRY", "###"}, {"^^^", "^^^", "^^^"}, {".L.", "GRY", "###"}},
      {"left, top claimed", {".G#", "LR#", ".##"}, {"<<<", "<<<", "<<<"}, {".G#", "L.#", "R##"}},
      {"left, bottom claimed", {".##", "LR#", ".G#"}, {"<<<", "<<<", "<<<"}, {"R##", "L.#", ".G#"}},
      {"left, both claimed", {".G#", "LR#", ".Y#"}, {"<<<", "<<<", "<<<"}, {".G#", "LR#", ".Y#"}},
      {"right, top claimed", {"#G.", "#RL", "##."}, {">>>", ">>>", ">>>"}, {"#G.", "#.L", "##R"}},
      {"right, bottom claimed", {"##.", "#RL", "#G."}, {">>>", ">>>", ">>>"}, {"##R", "#.L", "#G."}},
      {"right, both claimed", {"#G.", "#RL", "#Y."}, {">>>", ">>>", ">>>"}, {"#G.", "#RL", "#Y."}},
  };
  for (const bool shortcuts : {true, false})
    for (const StraightCase& c : cases) {
      FallBoard b;
      b.finder->useShortcuts(shortcuts);
      b.draw(c.stones, c.cells);
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
          if (GameStone* stone = b.stone(x, y).get();
              stone && (stone->getStoneType() == StoneType::GREEN || stone->getStoneType() == StoneType::YELLOW))
            stone->lockFall = true;
      b.step();
      EXPECT_EQ(b.rows(), c.after) << c.name << (shortcuts ? "" : ", without shortcuts");
    }
}

TEST(FallSlide, FirstVisitedStoneWinsAndTheOrderFlipsAfterMovement) {
  FallBoard b;
  b.draw({"R.G", "L.L"});
  b.step();
  EXPECT_EQ(b.rows(), (Rows{"..G", "LRL"}));
  b.draw({"R.G", "L.L"});
  b.step();
  EXPECT_EQ(b.rows(), (Rows{"R..", "LGL"}));
}

TEST(FallGap, StonePassesNullCellsInOneStep) {
  FallBoard b;
  b.draw({"R", "#", "#", "."});
  EXPECT_EQ(b.step(), 1u);
  EXPECT_EQ(b.rows(), (Rows{".", "#", "#", "R"}));
  // First gap cell, then the last one; null cells are not visible.
  EXPECT_EQ(b.path(0, 3), "0,0 0,1fh 0,2fh 0,3");
}

TEST(FallGap, StonePassesAFreeFlowerWhichStays) {
  FallBoard b;
  b.draw({"R", "F", "."});
  b.step();
  EXPECT_EQ(b.rows(), (Rows{".", "F", "R"}));
  EXPECT_EQ(b.path(0, 2), "0,0 0,1f 0,1f 0,2");

  // A flower held by a net is no gap.
  b.draw({"R", "F", "."});
  b.stone(0, 1)->netLevel = 1;
  b.step();
  EXPECT_EQ(b.rows(), (Rows{"R", "F", "."}));
}

TEST(FallGap, BlockEmptyFallKeepsTheStoneOutOfTheGapSoItSlides) {
  FallBoard withGap;
  withGap.draw({"R.", "#.", ".."});
  withGap.step();
  EXPECT_EQ(withGap.rows(), (Rows{"..", "#.", "R."}));

  FallBoard blocked;
  blocked.draw({"R.", "#.", ".."}, {"b.", "..", ".."});
  blocked.step();
  EXPECT_EQ(blocked.rows(), (Rows{"..", "#R", ".."}));
}

TEST(FallGap, GapWithoutExitLeavesTheStone) {
  FallBoard b;
  b.draw({"RL", "#L", "GL"});
  EXPECT_EQ(b.step(), 0u);
  EXPECT_EQ(b.rows(), (Rows{"RL", "#L", "GL"}));
}

// Null cells under a stone lead it on only to a place it may take: none off
// the board or onto a stone that waits or has been visited, and then the
// stone slides where it can; through a flower and onto a stone that falls
// too it passes.
TEST(FallGap, NullCellsLeadOnOnlyToAPlaceTheStoneMayTake) {
  struct Case {
    const char* name;
    void (*draw)(FallBoard&);
    Rows after;
  };
  const Case cases[] = {
      {"off the board", [](FallBoard& b) { b.draw({"R", "#", "#"}); }, {"R", "#", "#"}},
      {"off the board, then a slide", [](FallBoard& b) { b.draw({"R.", "#.", "#."}); }, {"..", "#R", "#."}},
      {"onto a resting stone", [](FallBoard& b) { b.draw({"R", "#", "G"}); }, {"R", "#", "G"}},
      {"onto a waiting stone",
       [](FallBoard& b) {
         b.draw({"R", "#", "G", "."});
         b.stone(0, 2)->lockFall = true;
       },
       {"R", "#", "G", "."}},
      {"onto a stone that falls", [](FallBoard& b) { b.draw({"R", "#", "G", "."}); }, {".", "#", "R", "G"}},
      {"through a flower", [](FallBoard& b) { b.draw({"R", "#", "F", "."}); }, {".", "#", "F", "R"}},
  };
  for (const Case& c : cases) {
    FallBoard b;
    c.draw(b);
    b.step();
    EXPECT_EQ(b.rows(), c.after) << c.name;
  }
}

TEST(FallGap, LoopOfTeleportingGapsEndsTheSearch) {
  FallBoard b;
  // (0,1) sends to (1,1) and (1,1) back to (0,1), both null cells.
  b.draw({"RL", "##"}, {"..", "iI"});
  b.cell(1, 1)->teleportOutId = 1;
  b.cell(0, 1)->teleportOutId = 2;
  b.finder->buildTeleportsDirections();
  EXPECT_EQ(b.step(), 0u);
  EXPECT_EQ(b.rows(), (Rows{"RL", "##"}));
}

TEST(FallTeleport, StoneOnAnEntranceComesOutAtThePairedExit) {
  FallBoard b;
  b.draw({"R..", "L.."}, {"i..", "..o"});
  EXPECT_EQ(b.finder->getTeleportOutCell(b.cell(0, 0)), b.cell(2, 1));
  EXPECT_EQ(b.finder->getTeleportInCell(b.cell(2, 1)), b.cell(0, 0));
  GameStonePtr red = b.stone(0, 0);
  const auto& moved = b.finder->findStonesPaths();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(b.rows(), (Rows{"...", "L.R"}));
  EXPECT_EQ(FallBoard::pathText(*red), "0,0 2,0t 2,1");
  const PathItem& teleport = *red->movePath[1];
  EXPECT_EQ(teleport.teleportInDirection, Direction::BOTTOM);
  EXPECT_EQ(teleport.teleportOutDirection, Direction::TOP);
}

TEST(FallTeleport, UnpairedEndsLeadNowhere) {
  FallBoard b;
  b.draw({"R.", "L."}, {"i.", ".O"});
  EXPECT_EQ(b.finder->getTeleportOutCell(b.cell(0, 0)), nullptr);
  EXPECT_EQ(b.finder->getTeleportInCell(b.cell(1, 1)), nullptr);
  // No straight way out of the entrance: the stone may only slide.
  b.step();
  EXPECT_EQ(b.rows(), (Rows{"..", "LR"}));
}

TEST(FallSpawn, EmptySpawnCellGetsANewStoneFromAboveTheBoard) {
  FallBoard b;
  b.generator->next = {'G'};
  b.draw({".", "."}, {"v", "."});
  EXPECT_EQ(b.begin(), 1u);
  EXPECT_EQ(b.rows(), (Rows{"G", "."}));
  EXPECT_EQ(b.path(0, 0), "0,-1h 0,0");
  GameCell* spawn = b.cell(0, 0);
  EXPECT_TRUE(spawn->spawnLocked);
  EXPECT_EQ(spawn->spawnInARow, 1);
  EXPECT_EQ(b.stone(0, 0)->spawnedCell, spawn);
  EXPECT_EQ(b.stone(0, 0)->spawnIteration, 1);
  EXPECT_EQ(b.level.counter->getValue(LevelCounter::STONE_COUNT), 1);
}

TEST(FallSpawn, NullSpawnCellDropsThroughAndWaitsForTheFirstStepToComplete) {
  FallBoard b;
  b.generator->next = {'G', 'B'};
  b.draw({"#", ".", "."}, {"v", ".", "."});
  EXPECT_EQ(b.begin(), 1u);
  EXPECT_EQ(b.rows(), (Rows{"#", "G", "."}));
  EXPECT_EQ(b.path(0, 1), "0,-1h 0,0fh 0,0fh 0,1");
  // The new stone is still in its first step: the cell waits for it.
  EXPECT_EQ(b.begin(), 0u);
  EXPECT_EQ(b.generator->fallStones, 1);
  b.complete();
  EXPECT_EQ(b.step(), 2u);
  EXPECT_EQ(b.rows(), (Rows{"#", "B", "G"}));
}

TEST(FallSpawn, EmptyStoneFromTheGeneratorBlocksTheCellUntilTheCycleEnds) {
  FallBoard b;
  b.generator->next = {'.'};
  b.draw({"."}, {"v"});
  EXPECT_EQ(b.step(), 0u);
  EXPECT_TRUE(b.cell(0, 0)->spawnLocked);
  b.step();
  EXPECT_EQ(b.generator->fallStones, 1);
  EXPECT_TRUE(b.finder->doExecuteCycleEnd("CASCADE_END", 0));
  EXPECT_EQ(b.finder->executeCycleEndMechanic(), "NONE");
  EXPECT_FALSE(b.cell(0, 0)->spawnLocked);
  EXPECT_EQ(b.step(), 1u);
  EXPECT_EQ(b.rows(), (Rows{"R"}));
}

TEST(FallSpawn, SpawnRunShrinksWhileTheCellCannotTakeAStone) {
  FallBoard b;
  b.draw({"R"}, {"v"});
  b.cell(0, 0)->spawnInARow = 2;
  b.step();
  EXPECT_EQ(b.cell(0, 0)->spawnInARow, 1);
  b.step();
  b.step();
  EXPECT_EQ(b.cell(0, 0)->spawnInARow, 0);
  // Only in old mode does the cycle end start the run again.
  b.cell(0, 0)->spawnInARow = 3;
  b.finder->executeCycleEndMechanic();
  EXPECT_EQ(b.cell(0, 0)->spawnInARow, 3);
  b.builderDo->mechanicsMode("old");
  b.finder->executeCycleEndMechanic();
  EXPECT_EQ(b.cell(0, 0)->spawnInARow, 0);
}

// A spawn cell held by a stone that waits above a stone still falling: no
// stone can move, but the board is kept from rest by the empty place below.
// Fed the change counts as the timeline feeds them, the searches after the
// first are left out as quiet, and they count the spawn run down as the
// searches do; a step right after such a one, with nothing else between, is
// taken as it without the walk.
TEST(FallSpawn, SpawnRunShrinksAlikeWhenTheQuietSearchesAreLeftOut) {
  std::vector<int> runs[2];
  int leftOut[2] = {0, 0};
  int repeated[2] = {0, 0};
  for (const bool shortcuts : {true, false}) {
    FallBoard b;
    b.draw({"R", "G", "."}, {"v", ".", "."});
    b.finder->useShortcuts(shortcuts);
    b.stone(0, 1)->lockFall = true;
    b.cell(0, 0)->spawnInARow = 3;
    std::uint64_t changes = 0;
    for (int step = 0; step < 5; ++step) {
      b.finder->changesBeforeStep(changes);
      b.finder->modelChangesBefore(0);
      EXPECT_EQ(b.begin(), 0u) << "step " << step;
      if (b.finder->stepWrote()) ++changes;
      b.finder->modelChangesAfter(0);
      runs[shortcuts].push_back(b.cell(0, 0)->spawnInARow);
    }
    EXPECT_EQ(b.rows(), (Rows{"R", "G", "."}));
    leftOut[shortcuts] = b.finder->quietSearchesLeftOut();
    repeated[shortcuts] = b.finder->countsRepeated();
  }
  EXPECT_EQ(runs[true], (std::vector<int>{2, 1, 0, 0, 0}));
  EXPECT_EQ(runs[true], runs[false]);
  // Left out at the second to fourth steps: two counting down (the third
  // taken as the second), then one with the run spent, after which the step
  // is repeated as it was.
  EXPECT_EQ(leftOut[true], 3);
  EXPECT_EQ(repeated[true], 1);
  EXPECT_EQ(leftOut[false] + repeated[false], 0);
}

TEST(FallSpawn, UniqueStonesDrawOnlyWhenTheLevelAsksForThem) {
  {
    FallBoard b;
    b.generator->unique = StoneType::BLUE;
    b.draw({"."}, {"v"});
    const int before = b.random->draws;
    b.step();
    EXPECT_EQ(b.random->draws, before);  // one spawn cell: its shuffle draws nothing
    EXPECT_EQ(b.generator->uniqueAsked, 0);
    EXPECT_EQ(b.rows(), (Rows{"R"}));
  }
  {
    FallBoard b;
    b.generator->percent = 99;
    b.generator->unique = StoneType::BLUE;
    b.draw({".", ".", "."}, {"v", ".", "."});
    const int before = b.random->draws;
    b.settle();
    EXPECT_EQ(b.rows(), (Rows{"B", "B", "B"}));
    EXPECT_EQ(b.random->draws - before, 3);
  }
  {
    // A stone whose kind is fixed stays as it came.
    FallBoard b;
    b.generator->percent = 99;
    b.generator->unique = StoneType::BLUE;
    b.draw({"."}, {"v"});
    b.finder->updateUniqueForSpawnedStone(*b.stone(0, 0), 0, 0);  // EMPTY: cannot match
    auto red = std::make_shared<GameStone>(StoneType::RED, 0, 0);
    red->isDetermined = true;
    b.finder->updateUniqueForSpawnedStone(*red, 0, 0);
    EXPECT_EQ(red->getStoneType(), StoneType::RED);
    EXPECT_EQ(b.generator->uniqueAsked, 0);
  }
}

TEST(FallLock, LockedFinderMovesNothingSpawnsNothingDrawsNothing) {
  FallBoard b;
  b.draw({"R", ".", ".", "."}, {"v", ".", ".", "."});
  b.step();
  b.step();
  ASSERT_GT(b.stone(0, 2)->spawnIteration, 0);
  const int draws = b.random->draws;
  const int spawned = b.generator->fallStones;
  b.finder->lock(true);
  EXPECT_EQ(b.stone(0, 2)->spawnIteration, 0);
  const Rows before = b.rows();
  EXPECT_EQ(b.step(), 0u);
  EXPECT_EQ(b.rows(), before);
  EXPECT_EQ(b.random->draws, draws);
  EXPECT_EQ(b.generator->fallStones, spawned);
  EXPECT_TRUE(b.finder->lock());
  b.stone(0, 2)->spawnIteration = 4;
  b.finder->lock(false);
  EXPECT_EQ(b.stone(0, 2)->spawnIteration, 0);
  EXPECT_GT(b.step(), 0u);
}

TEST(FallLock, RestsOnlyTheLiveStonesTheWholeBoardSelects) {
  FallBoard b;
  b.draw({"RG", ".B"});
  b.stone(0, 0)->spawnIteration = 3;
  b.stone(1, 0)->spawnIteration = 2;
  b.stone(0, 1)->spawnIteration = 5;  // the empty place
  b.stone(1, 1)->spawnIteration = 4;
  b.stone(1, 1)->setLevel(0);  // destroyed, not yet taken away
  b.finder->lock(true);
  EXPECT_EQ(b.stone(0, 0)->spawnIteration, 0);
  EXPECT_EQ(b.stone(1, 0)->spawnIteration, 0);
  EXPECT_EQ(b.stone(0, 1)->spawnIteration, 5);
  EXPECT_EQ(b.stone(1, 1)->spawnIteration, 4);
}

TEST(FallRefill, ClearedThirdOfABoardRefillsCompletely) {
  FallBoard b;
  b.generator->next = {'G', 'B', 'Y', 'O', 'P', 'K'};
  b.draw(
      {
          "RGBYOPKRG",
          ".........",
          "BY.OP.RG.",
          "...KRG...",
          "OPKRGBYOP",
          "..Y..O..K",
          "RGBYOPKRG",
          "G.Y.O.P.K",
          "BYOPKRGBY",
      },
      {"vvvvvvvvv", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
       "........."});
  EXPECT_GT(b.settle(), 0);
  for (const std::string& row : b.rows()) EXPECT_EQ(row.find('.'), std::string::npos) << row;
  for (int x = 0; x < 9; ++x) EXPECT_FALSE(b.cell(x, 0)->spawnLocked);
}

TEST(FallRefill, SameSeedSameBoard) {
  auto run = [] {
    FallBoard b;
    b.generator->next = {'G', 'B', 'Y', 'O', 'P', 'K', 'G', 'B', 'Y', 'O', 'P', 'K'};
    b.draw({"RGB", "...", "..."}, {"vvv", "...", "..."});
    b.settle();
    return b.rows();
  };
  EXPECT_EQ(run(), run());
}

TEST(FallFinders, CloneFinderNeverMovesOrSpawnsButPairsTeleports) {
  FallBoard b;
  auto clone = b.level.injector->instantiateUnmapped<CloneStonePathFinder>();
  b.draw({"R..", "..."}, {"i..", "v.o"});
  clone->setField(b.level.field.get());
  clone->buildTeleportsDirections();
  clone->findSpawnPoint();
  EXPECT_TRUE(clone->findStonesPaths().empty());
  EXPECT_TRUE(clone->getSpawnCells().empty());
  EXPECT_EQ(b.rows(), (Rows{"R..", "..."}));
  EXPECT_EQ(clone->getTeleportOutCell(b.cell(0, 0)), b.cell(2, 1));
  EXPECT_FALSE(clone->doExecuteCycleEnd("CASCADE_END", 0));
  EXPECT_EQ(clone->executeCycleEndMechanic(), "NONE");
}

// The alignment's word that no cell is a teleport serves one rebuild only:
// the next one pairs the teleports the board has gained since.
TEST(FallFinders, CloneFinderTakesTheNoTeleportWordForOneRebuild) {
  FallBoard b;
  auto clone = b.level.injector->instantiateUnmapped<CloneStonePathFinder>();
  b.draw({"R..", "..."});
  clone->setField(b.level.field.get());
  clone->alignedWithoutTeleports();
  clone->buildTeleportsDirections();
  EXPECT_EQ(clone->getTeleportOutCell(b.cell(0, 0)), nullptr);
  b.cell(0, 0)->teleportInId = 1;
  b.cell(2, 1)->teleportOutId = 1;
  clone->buildTeleportsDirections();
  EXPECT_EQ(clone->getTeleportOutCell(b.cell(0, 0)), b.cell(2, 1));
}

TEST(FallFinders, BaseFinderLeavesPathsToItsSubclasses) {
  AbstractStonePathfinder base;
  EXPECT_THROW(base.findStonesPaths(), lumen::errors::AbstractMethodError);
  EXPECT_THROW(base.getSpawnCells(), lumen::errors::AbstractMethodError);
  EXPECT_FALSE(base.doExecuteCycleEnd("CASCADE_END", 0));
  EXPECT_EQ(base.executeCycleEndMechanic(), "NONE");
  base.lock(true);
  EXPECT_TRUE(base.lock());
  EXPECT_EQ(base.getTeleportOutCell(nullptr), nullptr);
}

TEST(FallFinders, SlideDirectionsOfEachStraightFall) {
  const auto& map = StepStonePathFinder::FALL_DIRECTIONS_SECONDARY();
  ASSERT_EQ(map.size(), 4u);
  EXPECT_EQ(map.at(Direction::BOTTOM)[0], Direction::BOTTOM_LEFT);
  EXPECT_EQ(map.at(Direction::BOTTOM)[1], Direction::BOTTOM_RIGHT);
  EXPECT_EQ(map.at(Direction::LEFT)[0], Direction::TOP_LEFT);
  EXPECT_EQ(map.at(Direction::LEFT)[1], Direction::BOTTOM_LEFT);
}

}  // namespace

namespace falltest {

// After its search, moves the stone that fell into (0, 1) on to (1, 1) by
// plain puts: writes the search does not make itself.
class PutAfterSearchFinder : public StepStonePathFinder {
 public:
  void spawnStones() override {
    StepStonePathFinder::spawnStones();
    FieldTable& cells = *table();
    GameStonePtr stone = cells.getCell(0, 1)->getStone();
    if (!stone || stone->getStoneType() == StoneType::EMPTY || stone->movePath.empty()) return;
    cells.putStone(0, 1, GameStone::emptyPlace(0, 1));
    stone->setPosition(1, 1);
    cells.putStone(1, 1, stone);
  }

 private:
  INJECT_DECLARE();
};

INJECT_CLASS(PutAfterSearchFinder, "test.fall.PutAfterSearchFinder", "com.tramlo.vantrel.game.StepStonePathFinder",
             R"({"vars":[)"
             R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
             R"({"name":"_generator","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.GeneratorContainer"},)"
             R"({"name":"_fieldBuilderDo","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"}]})")
    .ctor<>()
    .field("_random", &PutAfterSearchFinder::_random)
    .field("_generator", &PutAfterSearchFinder::_generator)
    .field("_fieldBuilderDo", &PutAfterSearchFinder::_fieldBuilderDo);

}  // namespace falltest

namespace {

// The moved stones are the board's moved stones, in its order, whether the
// search's own exchanges and spawns made every placement or other writes
// came in between.
TEST(FallPlacements, MovedStonesAreTheBoardsWhoeverPutThem) {
  const auto boardsMoved = [](FallBoard& b) {
    std::vector<GameStonePtr> all;
    b.level.field->table()->selectStones(StepStonePathFinder::moved, selector::SelectType::ALL_FIELD, nullptr, all);
    return all;
  };
  for (const bool foreign : {false, true}) {
    SCOPED_TRACE(foreign ? "puts after the search" : "the search's own writes");
    FallBoard b;
    if (foreign) b.finder = b.level.injector->instantiateUnmapped<PutAfterSearchFinder>();
    b.generator->next = {'G', 'B', 'Y'};
    b.draw({"R..", "...", "B.."}, {"vvv", "...", "..."});
    const auto& moved = b.finder->findStonesPaths();
    EXPECT_EQ(moved, boardsMoved(b));
    ASSERT_EQ(moved.size(), 4u);
    EXPECT_EQ(b.stone(foreign ? 1 : 0, 1)->getStoneType(), StoneType::RED);
    EXPECT_EQ(moved[foreign ? 2 : 1]->getStoneType(), StoneType::RED);
  }
}

}  // namespace
