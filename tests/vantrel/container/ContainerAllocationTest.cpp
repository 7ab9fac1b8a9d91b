// What a spawn late in a level may do for the first time, without a heap
// allocation: count a kind not counted before, and have the last-move assist
// count the holes by column. The recycler's idle blocks of the size these
// would take are held aside, so that any node taken must come from the heap.
// Counts every operator new of this test binary.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/memory/Recycler.h"
#include "support/CountingAllocator.h"
#include "vantrel/container/ContainerFixture.h"
#include "vantrel/game/KeptRoom.h"

namespace containertest {
namespace {

using foundation::memory::Recycler;
using testsupport::allocations;

// The block a map entry takes.
template <class Key, class Mapped>
std::size_t entryBytes() {
  using Probe = keptRoom::BlockProbe<std::pair<const Key, Mapped>>;
  std::map<Key, Mapped, std::less<Key>, Probe> one;
  one.emplace(Key{}, Mapped{});
  return keptRoom::BlockProbe<char>::asked;
}

// Every idle block of a size class out of the recycler while it lives.
class HeldIdle {
 public:
  explicit HeldIdle(std::size_t bytes) : _bytes(bytes) {
    _blocks.reserve(1024);
    for (std::size_t idle = Recycler::idleBlocks();;) {
      _blocks.push_back(Recycler::take(bytes));
      const std::size_t now = Recycler::idleBlocks();
      if (now >= idle) break;
      idle = now;
    }
  }
  ~HeldIdle() {
    for (void* block : _blocks) Recycler::give(block, _bytes);
  }
  HeldIdle(const HeldIdle&) = delete;
  HeldIdle& operator=(const HeldIdle&) = delete;

 private:
  std::size_t _bytes;
  std::vector<void*> _blocks;
};

TEST(ContainerAllocation, KindsFirstCountedAfterTheSetUpTakeNoNewEntry) {
  Rig rig({"RGBY", "YBGR"});
  rig.start();
  const std::vector<const StoneType*> kinds{StoneType::RED,  StoneType::PURPLE, StoneType::PINK,
                                            StoneType::ORANGE, StoneType::GLASS, StoneType::FISH};
  std::vector<std::unique_ptr<GameStone>> stones;
  for (const StoneType* kind : kinds) stones.push_back(std::make_unique<GameStone>(kind, 0, 0));
  const HeldIdle held(entryBytes<const StoneType*, int>());
  const long before = allocations.load();
  for (const auto& stone : stones) rig.container->addToStatistic(stone.get());
  rig.container->addToStatistic(stones.front().get());
  EXPECT_EQ(allocations.load() - before, 0);
  const auto& statistic = rig.container->getStatistic();
  ASSERT_EQ(kinds.size(), statistic.size());
  for (const StoneType* kind : kinds) EXPECT_EQ(kind == StoneType::RED ? 2 : 1, statistic.at(kind)) << kind->name();
}

TEST(ContainerAllocation, TheAssistCountsHolesByColumnInTheBoardsRoom) {
  Rig rig({
      "BGYBGB",
      "YR....",
      "GBGYBG",
      "BYBGYB",
  });
  rig.start();
  stoneGenerators::BonusGenerator& assist = *rig.bonusGenerator;
  // The row's four holes, then a column of two beside one.
  stoneGenerators::BonusGenerator::StoneList row, column;
  for (int x = 2; x <= 5; ++x) row.push_back(rig.level.field->getStone(x, 1));
  column = {row[0], row[0], row[1]};
  (void)assist.getStoneType(row);
  (void)assist.getStoneType(column);
  const HeldIdle held(entryBytes<int, int>());
  const long before = allocations.load();
  const StoneType* continued = assist.getStoneType(row);
  const StoneType* deepest = assist.getStoneType(column);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(StoneType::RED, continued);
  EXPECT_NE(nullptr, deepest);
}

// The assist's first refill lists every hole of the board at once, in the
// room its lists were made with.
TEST(ContainerAllocation, TheAssistsFirstRefillListsManyHolesInTheBoardsRoom) {
  Rig rig({
      "BGYBGBYGB",
      "YR.......",
      "G........",
      "B........",
      "Y........",
      "GBGYBGBYG",
  });
  rig.start();
  rig.moves(20, 20);
  // A stone's block goes round first: the assist makes one.
  (void)foundation::memory::makeRecycled<GameStone>(StoneType::RED, 0, 0);
  const long before = allocations.load();
  GameStonePtr stone = rig.container->nextFallStone(2, 1);
  EXPECT_EQ(allocations.load() - before, 0);
  ASSERT_TRUE(stone);
  EXPECT_NE(nullptr, rig.bonusGenerator->selectedType());
}

}  // namespace
}  // namespace containertest
