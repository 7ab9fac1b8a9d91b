// Motion stone infos are made and dropped with every trial board of the
// hints: once the level's first info was made, dropping many together
// allocates nothing. Counts every operator new of this test binary.
#include <gtest/gtest.h>

#include <vector>

#include "support/CountingAllocator.h"
#include "vantrel/game/stones/MotionStoneInfo.h"

using vantrel::game::stones::MotionStoneInfo;
using vantrel::game::stones::StoneInfoPtr;

namespace {

MotionStoneInfo& motion(const StoneInfoPtr& info) { return static_cast<MotionStoneInfo&>(*info); }

TEST(MotionAllocation, InfosDroppedTogetherGiveTheirListsBackWithoutGrowingTheStore) {
  // The level's info, made at set-up.
  StoneInfoPtr level = MotionStoneInfo::construct();
  // More infos at once than the spares hold, each list with room.
  std::vector<StoneInfoPtr> copies;
  for (int i = 0; i < 40; ++i) {
    copies.push_back(MotionStoneInfo::construct());
    motion(copies.back()).roadCells.assign(3, nullptr);
    motion(copies.back()).swaps.reserve(2);
  }
  const long before = testsupport::allocations;
  for (StoneInfoPtr& copy : copies) copy.reset();
  EXPECT_EQ(testsupport::allocations - before, 0);
  // A spare comes back as a fresh info's: empty, its room kept.
  StoneInfoPtr again = MotionStoneInfo::construct();
  EXPECT_TRUE(motion(again).roadCells.empty());
  EXPECT_TRUE(motion(again).swaps.empty());
  EXPECT_GE(motion(again).roadCells.capacity(), 3u);
}

}  // namespace
