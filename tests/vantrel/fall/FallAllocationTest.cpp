// Falls run once per timeline frame: once the pools and lists have grown, a
// step must not allocate. Counts every operator new of this test binary.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/CountingAllocator.h"
#include "vantrel/fall/FallFixture.h"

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

}  // namespace
