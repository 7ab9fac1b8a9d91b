// Falling stones are drawn on every cascade step: once its lists have grown
// and a dropped stone has left its block for the next, the generator
// allocates nothing, the stone it hands out included. Counts every operator
// new of this test binary.
#include <gtest/gtest.h>

#include "support/CountingAllocator.h"
#include "vantrel/stonegen/GeneratorFixture.h"

using testsupport::allocations;

namespace stonegentest {
namespace {

TEST(GeneratorAllocation, AWarmFallAllocatesNothing) {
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
  // One untimed pass over the same moves first: the level counter builds its
  // key index once, after enough look-ups, and that may fall on any of them.
  for (int move = 0; move < 6; ++move) {
    level.moves(move);
    generator.nextFallStone(3, 0, false, true);
  }

  for (int move = 0; move < 6; ++move) {
    level.moves(move);
    const long before = allocations.load();
    GameStonePtr stone = generator.nextFallStone(3, 0, false, true);
    EXPECT_EQ(allocations.load() - before, 0) << "move " << move << " gave " << kindOf(stone);
  }
}

}  // namespace
}  // namespace stonegentest
