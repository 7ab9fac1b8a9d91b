// Falls run once per timeline frame: once the pools and lists have grown, a
// step must not allocate. Counts every operator new of this test binary.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "vantrel/fall/FallFixture.h"

namespace {
std::atomic<long> allocations{0};
bool trap = false;  // FALL_TRAP=1 under a debugger shows where
}

void* operator new(std::size_t size) {
  ++allocations;
  if (trap) __builtin_trap();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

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
  trap = std::getenv("FALL_TRAP") != nullptr;
  for (int i = 0; i < 6; ++i) ASSERT_EQ(rawStep(*b.finder), 3u) << "step " << i;
  while (rawStep(*b.finder) > 0) {
  }
  rawStep(*b.finder);  // at rest
  trap = false;
  EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
