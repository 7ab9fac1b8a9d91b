// A board's set-up fills the spare nodes, scores and lists of a big
// cascade: its first tree over a whole board, every node scored and the
// bonus nodes holding long child lists, then takes them all and allocates
// nothing. Counts every operator new of this test binary.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "support/CountingAllocator.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/PrepareEffect.h"
#include "vantrel/game/Score.h"
#include "vantrel/game/StoneType.h"

using foundation::memory::makeRecycled;
using testsupport::allocations;
using vantrel::game::Explosion;
using vantrel::game::ExplosionEffect;
using vantrel::game::ExplosionPtr;
using vantrel::game::GameStone;
using vantrel::game::PrepareEffect;
using vantrel::game::Score;
using vantrel::game::StoneType;

namespace {

// A super over the board's 81 stones, each hit scored twice, and a line
// among them over the nine of its row: every node of it alive at once.
ExplosionPtr bigTree(const std::vector<std::shared_ptr<GameStone>>& stones) {
  auto root = makeRecycled<Explosion>(stones[0], ExplosionEffect::SUPER);
  for (std::size_t i = 1; i < stones.size(); ++i) {
    ExplosionPtr child = root->addExplosion(stones[i]);
    child->parentExplosion = root;
    child->addScore(makeRecycled<Score>(10, nullptr));
    child->addScore(makeRecycled<Score>(20, nullptr));
  }
  const ExplosionPtr& line = root->explosions()[8];
  for (std::size_t i = 0; i < 9; ++i) {
    auto child = makeRecycled<Explosion>(stones[i]);
    child->parentExplosion = line;
    child->addPrepareEffect(PrepareEffect::SAND, 1);
    line->pushExplosion(std::move(child));
  }
  return root;
}

}  // namespace

TEST(ExplosionAllocation, ABoardsSetUpHoldsABigCascadesNodesAndLists) {
  std::vector<std::shared_ptr<GameStone>> stones;
  for (int i = 0; i < 81; ++i) stones.push_back(std::make_shared<GameStone>(StoneType::RED, i % 9, i / 9));
  // The thread's spare stores are made with their first use.
  {
    auto warm = makeRecycled<Explosion>(stones[0]);
    warm->addExplosion(stones[1])->addScore(makeRecycled<Score>(1, nullptr));
    warm->addPrepareEffect(PrepareEffect::SAND, 1);
  }
  Explosion::keepRoom();
  const long before = allocations.load();
  {
    ExplosionPtr root = bigTree(stones);
    EXPECT_EQ(root->explosions().size(), 80u);
    EXPECT_EQ(root->explosions()[8]->explosions().size(), 9u);
  }
#if !defined(__SANITIZE_ADDRESS__)  // there the recycler hands every block to the heap
  EXPECT_EQ(allocations.load() - before, 0);
#else
  (void)before;
#endif
  // What comes back from the spares is as a new node has it.
  auto again = makeRecycled<Explosion>(stones[2]);
  EXPECT_TRUE(again->explosions().empty());
  EXPECT_TRUE(again->scores().empty());
  EXPECT_EQ(again->prepareEffects(), nullptr);
  again->addScore(makeRecycled<Score>(5, nullptr));
  ASSERT_EQ(again->scores().size(), 1u);
  EXPECT_EQ(again->scores()[0]->value(), 5);
}

// The stones a cascade makes (bonuses, chest drops, stand-ins) come from
// blocks the set-up kept, however many are alive at once.
TEST(ExplosionAllocation, ABoardsSetUpHoldsACascadesNewStones) {
  makeRecycled<GameStone>(StoneType::RED, 0, 0);
  Explosion::keepRoom();
  std::vector<std::shared_ptr<GameStone>> made;
  made.reserve(400);
  const long before = allocations.load();
  {
    for (int i = 0; i < 400; ++i) made.push_back(makeRecycled<GameStone>(StoneType::BLUE, i % 9, i / 9 % 9));
    EXPECT_EQ(made.back()->stoneType(), StoneType::BLUE);
    made.clear();
  }
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(allocations.load() - before, 0);
#else
  (void)before;
#endif
}

// A later board's set-up on the thread (or its copy's) tops up the stones
// the boards before it still hold, not only the first fill's.
TEST(ExplosionAllocation, ALaterSetUpTopsUpTheStonesTheBoardsBeforeHold) {
  makeRecycled<GameStone>(StoneType::RED, 0, 0);
  Explosion::keepRoom();
  std::vector<std::shared_ptr<GameStone>> held;
  for (int i = 0; i < 500; ++i) held.push_back(makeRecycled<GameStone>(StoneType::EMPTY, i % 9, i / 9 % 9));
  Explosion::keepRoom();
  std::vector<std::shared_ptr<GameStone>> made;
  made.reserve(400);
  const long before = allocations.load();
  for (int i = 0; i < 400; ++i)
    made.push_back(makeRecycled<GameStone>(i % 2 ? StoneType::BLUE : StoneType::EMPTY, i % 9, i / 9 % 9));
  made.clear();
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(allocations.load() - before, 0);
#else
  (void)before;
#endif
}

// A bonus pair's subtype is interned with the board's set-up, so the first
// pair of its kind in a move makes no copy of the name.
TEST(ExplosionAllocation, APairsSubtypeIsInternedAtSetUp) {
  auto exploder = std::make_shared<vantrel::game::Exploder>();
  auto node = makeRecycled<Explosion>(nullptr);
  const std::optional<std::string> name("superDiagonal");
  const long before = allocations.load();
  node->subType(name);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_TRUE(node->subType() == name);
}

namespace {
struct LaterFillTag;
using LaterFillLists = foundation::memory::SpareVectors<int, LaterFillTag>;
// A size class no other object of this binary takes.
constexpr std::size_t ODD_BLOCK = 1000;
}  // namespace

// The thread's first fill gives the spares their room; a later one adds
// only what is held meanwhile, and one asking more room gives it to all.
TEST(KeptRoom, ALaterFillAddsTheSparesAndBlocksStillHeld) {
  using foundation::memory::Recycler;
  using namespace vantrel::game::keptRoom;
  keepLists<LaterFillLists>(8, 32);
  keepIdleBlocks(ODD_BLOCK, 16);
  std::vector<std::vector<int>> lists;
  std::vector<void*> blocks;
  lists.reserve(16);
  blocks.reserve(32);
  for (int i = 0; i < 5; ++i) lists.push_back(LaterFillLists::take());
  for (int i = 0; i < 10; ++i) blocks.push_back(Recycler::take(ODD_BLOCK));
  EXPECT_EQ(LaterFillLists::spares(), 3u);
  keepLists<LaterFillLists>(8, 32);
  keepIdleBlocks(ODD_BLOCK, 16);
  EXPECT_EQ(LaterFillLists::spares(), 8u);
  const long before = allocations.load();
  for (int i = 0; i < 8; ++i) {
    lists.push_back(LaterFillLists::take());
    lists.back().resize(32);
  }
  for (int i = 0; i < 16; ++i) blocks.push_back(Recycler::take(ODD_BLOCK));
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(allocations.load() - before, 0);
#else
  (void)before;
#endif
  for (void* block : blocks) Recycler::give(block, ODD_BLOCK);
  for (auto& list : lists) LaterFillLists::give(list);
  keepLists<LaterFillLists>(8, 64);
  for (int i = 0; i < 8; ++i) {
    std::vector<int> list = LaterFillLists::take();
    EXPECT_GE(list.capacity(), 64u);
  }
}

// A node's subtype is the one copy of the name shared by every node of it:
// setting it copies no string, and it compares as the name it was given.
TEST(ExplosionAllocation, SubTypeIsOneSharedCopyOfTheName) {
  auto a = makeRecycled<Explosion>(nullptr);
  auto b = makeRecycled<Explosion>(nullptr);
  a->subType(std::string("diagonalDiagonal"));
  const std::optional<std::string> name("diagonalDiagonal");
  const long before = allocations.load();
  b->subType(name);
  EXPECT_EQ(allocations.load() - before, 0);
  ASSERT_TRUE(b->subType().has_value());
  EXPECT_EQ(&*a->subType(), &*b->subType());
  EXPECT_TRUE(b->subType() == name);
  EXPECT_FALSE(b->subType() == std::optional<std::string>("bombBomb"));
  EXPECT_FALSE(b->subType() == std::optional<std::string>());
  b->subType(std::nullopt);
  EXPECT_FALSE(b->subType().has_value());
  EXPECT_TRUE(b->subType() == std::optional<std::string>());
}
