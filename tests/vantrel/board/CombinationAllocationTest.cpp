// Bonus pairs take their combinations from the idle ones: one used with
// per-stone maps and dropped comes back as a new one would be, and using it
// again allocates nothing. Counts every operator new of this test binary.
#include <gtest/gtest.h>

#include "support/CountingAllocator.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/support/BoardFixture.h"

using testsupport::allocations;
using vantrel::game::Combination;
using vantrel::game::CombinationFinder;
using vantrel::game::Direction;
using vantrel::game::ExplosionEffect;
using vantrel::game::StoneType;

TEST(CombinationAllocation, AKeptCombinationComesBackNewAndKeepsItsRoom) {
  fixture::TestTable table{3, 1};
  auto* a = table.put(0, 0, StoneType::RED);
  auto* b = table.put(1, 0, StoneType::RED);
  auto* c = table.put(2, 0, StoneType::RED);
  Combination::StoneList h{b, c};
  auto use = [&] {
    auto combination = CombinationFinder::keptCombination();
    combination->reset(a, Direction::LEFT, &h, nullptr, ExplosionEffect::NONE);
    combination->isSuper(true);
    combination->addEffectStones(b, ExplosionEffect::NONE);
    combination->addStartEffectStones(c, nullptr);
  };
  use();
  // An idle combination's weak self-reference holds its last count block
  // until it is handed out again: two blocks go round.
  use();
  const long before = allocations.load();
  use();
#if !defined(__SANITIZE_ADDRESS__)  // there the recycler hands every block to the heap
  EXPECT_EQ(allocations.load() - before, 0);
#else
  (void)before;
#endif
  auto again = CombinationFinder::keptCombination();
  again->reset(a, Direction::LEFT, &h, nullptr);
  const Combination made(a, Direction::LEFT, &h, nullptr);
  EXPECT_TRUE(again->sameAs(made));
  EXPECT_FALSE(again->isSuper());
  EXPECT_EQ(again->effectStones(), nullptr);
  EXPECT_EQ(again->startEffectStones(), nullptr);
  EXPECT_EQ(again->getEffectStone(b), ExplosionEffect::NONE);
}
