// A flower's removed petals stay in the object while there are few of them
// and move to the heap past that: either way they read back in removal
// order, a copy is the same list, and a cleared list is a new one. Counts
// every operator new of this test binary.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/CountingAllocator.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/RemovedColorIndexes.h"

namespace {

using vantrel::game::GameStone;
using vantrel::game::StoneType;
using vantrel::game::stonesComponents::RemovedColorIndexes;

// "index" for a counted entry, "index*" for a pending one, in entry order.
std::string text(const RemovedColorIndexes& removed) {
  std::string out;
  for (const auto& entry : removed.entries()) {
    if (!out.empty()) out += ' ';
    out += std::to_string(entry.index) + (entry.pending ? "*" : "");
  }
  return out;
}

TEST(RemovedPetals, ReadBackInRemovalOrderWhetherHeldInPlaceOrOnTheHeap) {
  struct Case {
    int petals;
    const char* expected;  // after the odd petals were counted
  };
  // Four stay in the object; five and seven move there past the fourth.
  const Case cases[] = {{1, "0"}, {4, "3* 2 1* 0"}, {5, "4 3* 2 1* 0"}, {7, "6 5* 4 3* 2 0 1*"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.petals);
    std::vector<std::shared_ptr<GameStone>> removers;
    for (int i = 0; i < c.petals; ++i) removers.push_back(std::make_shared<GameStone>(StoneType::RED, i, 0));
    // Removed from the last petal down, then the last two lower ones swapped.
    std::vector<int> order;
    for (int i = c.petals - 1; i >= 0; --i) order.push_back(i);
    if (c.petals >= 7) std::swap(order[5], order[6]);
    RemovedColorIndexes removed;
    for (int index : order) removed.set(index, removers[static_cast<std::size_t>(index)]);
    ASSERT_EQ(removed.size(), static_cast<std::size_t>(c.petals));
    // Counting a petal keeps its place in the order.
    for (int index = 0; index < c.petals; index += 2) removed.set(index, nullptr);
    EXPECT_EQ(text(removed), c.expected);
    for (int index = 0; index < c.petals; ++index) {
      EXPECT_TRUE(removed.contains(index));
      EXPECT_EQ(removed.pendingFrom(removers[static_cast<std::size_t>(index)].get()), index % 2 == 1);
    }
    EXPECT_FALSE(removed.contains(c.petals));
    const RemovedColorIndexes::Entry* first = removed.firstPending();
    ASSERT_EQ(first != nullptr, c.petals > 1);
    if (first) {
      EXPECT_EQ(first->index, c.petals % 2 == 0 ? c.petals - 1 : c.petals - 2);
    }

    // A copy, and a list of another length assigned over, read the same.
    const RemovedColorIndexes copy(removed);
    RemovedColorIndexes assigned;
    for (int i = 0; i < 9 - c.petals; ++i) assigned.set(20 + i, removers.front());
    assigned = removed;
    EXPECT_EQ(text(copy), c.expected);
    EXPECT_EQ(text(assigned), c.expected);

    // Cleared, it takes removals anew.
    removed.clear();
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(removed.firstPending(), nullptr);
    removed.set(2, removers.front());
    EXPECT_EQ(text(removed), "2*");
  }
}

TEST(RemovedPetals, AFewRemovalsTakeNoHeapAndAClearLetsTheRemoverGo) {
  // A first stone sets up what every stone shares for the process (kept
  // texts, spare pools): that stays, and is no part of what is counted.
  std::make_shared<GameStone>(StoneType::RED, 0, 0).reset();
  RemovedColorIndexes removed;
  const long held = testsupport::liveBytes.load();
  auto remover = std::make_shared<GameStone>(StoneType::RED, 0, 0);
  const long before = testsupport::allocations.load();
  for (int index = 0; index < 4; ++index) removed.set(index, remover);
  RemovedColorIndexes copy(removed);
  EXPECT_EQ(testsupport::allocations.load() - before, 0);
  EXPECT_EQ(text(copy), "0* 1* 2* 3*");
  // The remover's block goes back only once no entry refers to it weakly.
  removed.clear();
  copy.clear();
  remover.reset();
  EXPECT_EQ(testsupport::liveBytes.load(), held);
}

}  // namespace
