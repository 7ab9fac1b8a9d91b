// Falls run once per timeline frame: once the pools and lists have grown, a
// step must not allocate. Counts every operator new of this test binary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "foundation/memory/Recycler.h"
#include "support/CountingAllocator.h"
#include "vantrel/fall/FallFixture.h"
#include "vantrel/game/timeline/actions/FallStoneComplete.h"
#include "vantrel/game/timeline/actions/FallStonesAction.h"
#include "vantrel/game/timeline/actions/view/FallStoneViewAction.h"

using testsupport::allocations;

namespace {

using namespace falltest;

// The timeline's part of a step on the headless board, without the
// fixture's bookkeeping.
std::size_t rawStep(StepStonePathFinder& finder) {
  const auto& moved = finder.findStonesPaths();
  for (const GameStonePtr& stone : moved) {
    PathItemPool::releasePathItems(stone->movePath);
    stone->movePath.clear();
    stone->finishFall = true;
  }
  return moved.size();
}

TEST(FallAllocation, StepsAllocateNothingOnceWarm) {
  FallBoard b;
  b.draw({"R.", "G.", "B.", "#.", ".L", ".L", ".L", ".L", ".L", ".L", ".L", ".L"});
  ASSERT_EQ(rawStep(*b.finder), 3u);  // grows the lists and the pools
  const long before = allocations.load();
  testsupport::trapAllocations = std::getenv("FALL_TRAP") != nullptr;
  for (int i = 0; i < 6; ++i) ASSERT_EQ(rawStep(*b.finder), 3u) << "step " << i;
  while (rawStep(*b.finder) > 0) {
  }
  rawStep(*b.finder);  // at rest
  testsupport::trapAllocations = false;
  EXPECT_EQ(allocations.load() - before, 0);
}

// A thread's first board: its finder's set-up gives the work arrays the
// room the first step asks for, so that step allocates nothing either.
TEST(FallAllocation, AThreadsFirstStepAllocatesNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  long made = -1;
  std::size_t moved = 0;
  std::thread([&] {
    FallBoard b;
    b.draw({"R.", "G.", "B.", "#.", ".L", ".L", ".L", ".L", ".L", ".L", ".L", ".L"});
    const long before = allocations.load();
    moved = rawStep(*b.finder);
    made = allocations.load() - before;
  }).join();
  EXPECT_EQ(moved, 3u);
  EXPECT_EQ(made, 0);
}

// Each board makes its own finder: the next one takes the room the last one
// grew, the moved-stone list and the arrays of the gap passages too, so its
// first steps through gaps allocate nothing but the new stones (one each,
// the test generator's). Both boards alike: a spawn through the gap below
// the spawn cell and falls through gaps on the way.
TEST(FallAllocation, NextBoardsFinderPassesGapsWithoutAllocating) {
  const auto play = [](bool count) {
    FallBoard b;
    b.draw({"..", "#.", "R#", "#.", "G.", "#.", "..", ".."}, {"v.", "..", "..", "..", "..", "..", "..", ".."});
    const long before = allocations.load();
    const int spawnedBefore = b.generator->fallStones;
    std::size_t moved = 0;
    for (int i = 0; i < 8; ++i) moved += rawStep(*b.finder);
    const long made = allocations.load() - before;
    const int spawned = b.generator->fallStones - spawnedBefore;
    EXPECT_GT(moved, 4u);
    EXPECT_GT(spawned, 0);
    if (count) {
      EXPECT_EQ(made, spawned) << "steps of the next board";
    }
  };
  play(false);
  play(true);
}

// What a board's set-up fills the point store with serves the first falls:
// their points and the new stones' first lists come without allocating,
// and a second fill only tops the store up.
TEST(FallAllocation, FilledPointStoreServesFirstPathsWithoutAllocating) {
  std::vector<PathItemPool::PathItemPtr> held;
  while (PathItemPool::size() > 0) held.push_back(PathItemPool::getItem(0, 0, false, false));
  PathItemPool::keepFree(8);
  EXPECT_EQ(PathItemPool::size(), 8u);
  PathItemPool::keepFree(4);
  EXPECT_EQ(PathItemPool::size(), 8u);
  std::vector<PathItemPool::PathItemList> paths(2);
  const long before = allocations.load();
  for (auto& path : paths)
    for (int y = 0; y < 4; ++y) PathItemPool::append(path, 1, y, true, false);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(PathItemPool::size(), 0u);
  EXPECT_EQ(paths[1][3]->posY, 3);
  EXPECT_TRUE(paths[1][3]->visible);
}

// A busy cascade makes hundreds of stones while the stones it removed still
// hold their lists: after a board's set-up their first paths take kept
// lists and pooled points without allocating.
TEST(FallAllocation, BoardSetUpGivesACascadesNewStonesTheirFirstLists) {
  FallBoard b;
  b.draw({"R"});
  std::vector<PathItemPool::PathItemList> paths(400);
  const long before = allocations.load();
  for (auto& path : paths) PathItemPool::append(path, 0, 1, true, false);
  EXPECT_EQ(allocations.load() - before, 0);
  for (auto& path : paths) {
    ASSERT_EQ(path.size(), 1u);
    PathItemPool::releasePath(path);
    PathItemPool::keepList(path);
  }
}

// The stones of a step whose ends fall in one frame join one step end: a
// set-up fall action leaves room for a whole 9x9 board's step in each of
// the step ends a cascade keeps waiting, so joining never allocates.
TEST(FallAllocation, StepEndsTakeAWholeBoardsStonesWithoutAllocating) {
  using vantrel::game::timeline::actions::FallStoneComplete;
  using vantrel::game::timeline::actions::FallStonesAction;
  auto stone = std::make_shared<GameStone>(StoneType::RED, 0, 1);
  // The step ends' own blocks, as a first step makes them.
  std::vector<std::shared_ptr<FallStoneComplete>> ends;
  for (int i = 0; i < 3; ++i) ends.push_back(foundation::memory::makeRecycled<FallStoneComplete>(stone));
  ends.clear();
  const FallStonesAction fall;
  const long before = allocations.load();
  for (int i = 0; i < 3; ++i) {
    ends.push_back(foundation::memory::makeRecycled<FallStoneComplete>(stone));
    for (int joined = 1; joined < 81; ++joined) ends.back()->also(stone);
  }
  EXPECT_EQ(allocations.load() - before, 0);
}

// A board with views makes a view action for every moved stone of every
// step: the action takes the stone's path and leaves it a list with room,
// and once warm neither the actions nor the lists allocate.
TEST(FallAllocation, FallViewsTakeThePathWithoutAllocatingOnceWarm) {
  using vantrel::game::timeline::actions::view::FallStoneViewAction;
  auto stone = std::make_shared<GameStone>(StoneType::RED, 0, 1);
  bool warm = false;
  auto step = [&stone, &warm] {
    // As the step writes a path: room for the longest one, once.
    if (stone->movePath.capacity() == 0) stone->movePath.reserve(5);
    stone->movePath.push_back(PathItemPool::getItem(0, 0, true, false));
    stone->movePath.push_back(PathItemPool::getItem(0, 1, true, false));
    auto view = foundation::memory::makeRecycled<FallStoneViewAction>(stone, 0.1f, stone->movePath);
    EXPECT_EQ(view->path().size(), 2u);
    EXPECT_TRUE(stone->movePath.empty());
    // The first view finds no spare list yet to leave behind.
    if (warm) {
      EXPECT_GE(stone->movePath.capacity(), 2u);
    }
    view->execute();
  };
  for (int i = 0; i < 3; ++i) step();
  warm = true;
  const long before = allocations.load();
  for (int i = 0; i < 10; ++i) step();
  EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
