// Falling stones are drawn on every cascade step: once its lists have grown,
// the generator allocates nothing but the stone it hands out. Counts every
// operator new of this test binary.
#include <gtest/gtest.h>

#include "support/CountingAllocator.h"
#include "vantrel/stonegen/GeneratorFixture.h"

using testsupport::allocations;

namespace stonegentest {
namespace {

TEST(GeneratorAllocation, AWarmFallAllocatesOnlyTheNewStone) {
  GenLevel level;
  level.draw({"RGB.", "GBR.", "...."});
  level.add(entry(StoneType::RED, 30));
  level.add(entry(StoneType::GREEN, 30));
  level.add(entry(StoneType::BLUE, 30))->minimum = 1;
  auto periodic = level.add(entry(StoneType::YELLOW, 10));
  periodic->isPeriod = true;
  periodic->period = 2;
  level.balance->stones->weighted = true;
  StoneGenerator& generator = level.start();
  for (int i = 0; i < 3; ++i) generator.nextFallStone(3, 0, false, true);

  long plain = allocations.load();
  GameStonePtr reference = std::make_shared<GameStone>(StoneType::RED, 0, 0, nullptr);
  plain = allocations.load() - plain;
  for (int move = 0; move < 6; ++move) {
    level.moves(move);
    const long before = allocations.load();
    GameStonePtr stone = generator.nextFallStone(3, 0, false, true);
    EXPECT_EQ(allocations.load() - before, plain) << "move " << move << " gave " << kindOf(stone);
  }
}

}  // namespace
}  // namespace stonegentest
