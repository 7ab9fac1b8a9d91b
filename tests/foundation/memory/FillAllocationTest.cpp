// The set-up fills take from the heap only what is missing, and a store's
// reserved lists are taken and filled without an allocation. Counts every
// operator new of this test binary.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <vector>

#include "foundation/memory/IdleBlocks.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "support/CountingAllocator.h"

namespace {

using foundation::memory::keepIdleBlocks;
using foundation::memory::Recycler;
using foundation::memory::SpareVectors;
using testsupport::allocations;

// Two sizes of a class no other object of this binary takes, and a third of
// another class.
constexpr std::size_t ODD = 1000;
constexpr std::size_t ODD_TOO = 996;
constexpr std::size_t OTHER = 808;

// Under the sanitizer the count does not see the recycler's heap: there
// only the idle counts and spares are checked.
#if !defined(__SANITIZE_ADDRESS__)
#define EXPECT_ALLOCATED(before, expected) EXPECT_EQ(allocations.load() - (before), (expected))
#else
#define EXPECT_ALLOCATED(before, expected) (void)(before)
#endif

TEST(IdleBlocks, AFillTakesOnlyTheBlocksMissingFromEachClass) {
  const std::array<std::size_t, 3> sizes{ODD, OTHER, ODD_TOO};
  ASSERT_EQ(Recycler::blockBytes(ODD), Recycler::blockBytes(ODD_TOO));
  const std::size_t other = Recycler::idleBlocks(OTHER);
  ASSERT_EQ(Recycler::idleBlocks(ODD), 0u);
  long before = allocations.load();
  keepIdleBlocks(sizes, 4);
  // Room for both sizes of the class at once.
  EXPECT_EQ(Recycler::idleBlocks(ODD), 8u);
  EXPECT_EQ(Recycler::idleBlocks(OTHER), other > 4 ? other : 4);
  EXPECT_ALLOCATED(before, static_cast<long>(8 + (other > 4 ? 0 : 4 - other)));

  // Where the blocks wait, a fill takes nothing.
  before = allocations.load();
  keepIdleBlocks(sizes, 4);
  EXPECT_ALLOCATED(before, 0);
  EXPECT_EQ(Recycler::idleBlocks(ODD), 8u);

  // Blocks held meanwhile are made anew, and come back on top of the fill.
  std::vector<void*> held;
  held.reserve(16);
  for (int i = 0; i < 3; ++i) held.push_back(Recycler::take(ODD_TOO));
  before = allocations.load();
  keepIdleBlocks(sizes, 4);
  EXPECT_ALLOCATED(before, 3);
  EXPECT_EQ(Recycler::idleBlocks(ODD), 8u);
  before = allocations.load();
  for (int i = 0; i < 8; ++i) held.push_back(Recycler::take(ODD));
  EXPECT_ALLOCATED(before, 0);
  for (void* block : held) Recycler::give(block, ODD);
  EXPECT_EQ(Recycler::idleBlocks(ODD), 11u);

  // Sizes the heap serves, and a fill of none, fill nothing.
  before = allocations.load();
  keepIdleBlocks(std::array<std::size_t, 2>{0, Recycler::MAX_BLOCK + 1}, 4);
  keepIdleBlocks(sizes, 0);
  EXPECT_ALLOCATED(before, 0);
}

struct ReservedTag;
using Reserved = SpareVectors<int, ReservedTag>;
struct RoomTag;
using RoomOnly = SpareVectors<int, RoomTag>;

TEST(SpareVectors, ReservedListsWaitWithTheirRoomAndAreTakenWithoutAllocating) {
  // A short spare already waiting is given the room too.
  std::vector<int> waiting = Reserved::take();
  waiting.reserve(2);
  Reserved::give(waiting);
  Reserved::reserve(4, 32);
  EXPECT_EQ(Reserved::spares(), 4u);

  std::vector<std::vector<int>> lists;
  lists.reserve(8);
  long before = allocations.load();
  for (int i = 0; i < 4; ++i) {
    lists.push_back(Reserved::take());
    EXPECT_TRUE(lists.back().empty());
    lists.back().resize(32);
  }
  EXPECT_ALLOCATED(before, 0);
  for (auto& list : lists) Reserved::give(list);
  EXPECT_ALLOCATED(before, 0);
  EXPECT_EQ(Reserved::spares(), 4u);

  // A topping up adds lists but leaves the short one short.
  lists.clear();
  waiting = Reserved::take();
  waiting.shrink_to_fit();
  waiting.reserve(2);
  Reserved::give(waiting);
  Reserved::topUp(6, 32);
  ASSERT_EQ(Reserved::spares(), 6u);
  std::size_t shortOnes = 0;
  for (int i = 0; i < 6; ++i) shortOnes += Reserved::take().capacity() < 32 ? 1 : 0;
  EXPECT_EQ(shortOnes, 1u);

  // Lists longer than a spare may be add none.
  Reserved::reserve(2, Reserved::MAX_CAPACITY + 1);
  Reserved::topUp(2, Reserved::MAX_CAPACITY + 1);
  EXPECT_EQ(Reserved::spares(), 0u);
}

TEST(SpareVectors, AStoresRoomAloneTakesBackThatManyListsWithoutGrowing) {
  RoomOnly::reserve(16);
  EXPECT_EQ(RoomOnly::spares(), 0u);
  std::vector<std::vector<int>> lists(16);
  for (auto& list : lists) list.reserve(1);
  const long before = allocations.load();
  for (auto& list : lists) RoomOnly::give(list);
  EXPECT_ALLOCATED(before, 0);
  EXPECT_EQ(RoomOnly::spares(), 16u);
}

}  // namespace
