// A board with no move is shuffled in a cycle end: the shuffle's lists get
// their room at the board's set-up, so even a thread's first shuffle
// allocates nothing. Counts every operator new of this test binary.
#include <gtest/gtest.h>

#include <thread>

#include "support/CountingAllocator.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/support/BoardFixture.h"

namespace {

using testsupport::allocations;
using vantrel::game::FieldTable;

TEST(ShuffleAllocation, AThreadsFirstShuffleAfterTheSetUpAllocatesNothing) {
  // A thread of its own: its kept lists are as a fresh process's.
  long during = -1;
  std::thread([&during] {
    auto table = fixture::board({"RGBYR", "GBYRG", "BYRGB"});
    auto random = std::make_shared<vantrel::game::generators::RandomGenerator>();
    random->initSeed(3);
    table->random(random);
    const FieldTable::StoneList stones = table->selectStones(nullptr, vantrel::game::selector::SelectType::ALL_FIELD);
    FieldTable::keepShuffleRoom();
    const long before = allocations.load();
    table->shuffle(stones);
    during = allocations.load() - before;
  }).join();
  EXPECT_EQ(during, 0);
}

}  // namespace
