/*
 * Pins down how a Combination builds, shares and edits its stone lists, and the text and per-stone
 * lookups it offers. The central rule is when stones() is one of the axis lists and when it is a
 * list of its own, because that decides whether removing a stone from one also shows in the other.
 * The fixture lays out a red row and column that the cases draw their lists from. The last test
 * covers the base checker, whose check throws.
 */
#include <gtest/gtest.h>

#include <memory>

#include "vantrel/support/BoardFixture.h"
#include "foundation/errors/Error.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/collectorCheckers/BaseCollecttorChecker.h"

using fixture::TestTable;
using vantrel::game::Combination;
using vantrel::game::Direction;
using vantrel::game::ExplosionEffect;
using vantrel::game::GameStone;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;
using List = Combination::StoneList;

// The row and column hold raw pointers into the table's stones, so the table must outlive them.
// The corner (0, 0) belongs to the row alone, which is why the column starts at y = 1.
class CombinationTest : public ::testing::Test {
 protected:
  CombinationTest() {
    for (int x = 0; x < 5; ++x) row.push_back(table.put(x, 0, StoneType::RED));
    for (int y = 1; y < 3; ++y) column.push_back(table.put(0, y, StoneType::RED));
  }
  TestTable table{5, 5};
  List row;     // (0..4, 0)
  List column;  // (0, 1..2)
};

TEST_F(CombinationTest, ASingleListIsTheStoneList) {
  List h{row[1], row[2]};
  Combination combination(row[0], Direction::LEFT, &h, nullptr);
  // Pointer equality: with one axis filled, no joined list is made.
  EXPECT_EQ(combination.stones(), combination.horizontal());
  EXPECT_EQ(combination.vertical(), nullptr);
  EXPECT_EQ(combination.effect(), ExplosionEffect::NONE);
  EXPECT_EQ(combination.barrierExploderFlag, 15);
  EXPECT_FALSE(combination.fromBooster());

  // The bonus stone gets the effect and leaves the list. As stones() and horizontal() are one list
  // here, both drop to 1, while horizontalSize() still answers 2: it does not follow later
  // removals.
  combination.setBonus(row[2], StoneEffect::VERTICAL);
  EXPECT_EQ(combination.bonusStone(), row[2]);
  EXPECT_EQ(row[2]->effect(), StoneEffect::VERTICAL);
  EXPECT_EQ(combination.horizontal()->size(), 1u);
  EXPECT_EQ(combination.stones()->size(), 1u);
  EXPECT_EQ(combination.horizontalSize(), 2);
  EXPECT_EQ(h.size(), 2u) << "the caller's list is not touched";
}

TEST_F(CombinationTest, SeveralListsAreJoinedInAxisOrder) {
  List h{row[1], row[2]};
  List v{column[0], column[1]};
  List d{table.put(1, 1, StoneType::RED)};
  Combination combination(row[0], nullptr, &h, &v, ExplosionEffect::MARK, "pop", &d, true);
  ASSERT_NE(combination.stones(), nullptr);
  // Horizontal, vertical, then diagonal: 2 + 2 + 1 stones in a list apart from the three axis
  // lists.
  EXPECT_EQ(*combination.stones(), (List{row[1], row[2], column[0], column[1], d[0]}));
  EXPECT_EQ(combination.diagonalSize(), 1);
  EXPECT_TRUE(combination.fromBooster());
  EXPECT_EQ(combination.soundToPlay(), "pop");

  // Only the joined list loses the stone, going from 5 to 4, and the vertical list keeps its 2.
  // Excluding row[4], which is not in the list, changes nothing.
  combination.exclude(column[0]);
  combination.exclude(row[4]);
  EXPECT_EQ(combination.stones()->size(), 4u);
  EXPECT_EQ(combination.vertical()->size(), 2u);

  Combination none(row[0], nullptr, nullptr, nullptr);
  EXPECT_EQ(none.stones(), nullptr);
  EXPECT_EQ(none.horizontalSize(), 0);
  // Excluding must also be harmless when there is no list at all.
  none.exclude(row[1]);
}

TEST_F(CombinationTest, SetBonusWithoutOrOutsideTheList) {
  List h{row[1], row[2]};
  Combination combination(row[0], nullptr, &h, nullptr);
  combination.setBonus(row[1], StoneEffect::BOMB);
  // A null stone clears the bonus but does not put row[1] back, so the list stays at the one stone
  // left by the call before.
  combination.setBonus(nullptr, StoneEffect::SUPER);
  EXPECT_EQ(combination.bonusStone(), nullptr);
  EXPECT_EQ(combination.stones()->size(), 1u);

  // A stone outside the list still gets its effect; the list is left as it was.
  combination.setBonus(row[4], StoneEffect::SQUARE);
  EXPECT_EQ(row[4]->effect(), StoneEffect::SQUARE);
  EXPECT_EQ(*combination.stones(), List{row[2]});
}

TEST_F(CombinationTest, PerStoneMaps) {
  Combination combination(row[0], nullptr, nullptr, nullptr);
  // Two different misses: with no map yet the answer is NONE, but once a map exists, a stone it
  // lacks gives nullptr. Callers have to cope with both.
  EXPECT_EQ(combination.getEffectStone(row[1]), ExplosionEffect::NONE) << "no map yet";
  EXPECT_EQ(combination.getSpawnStone(row[1]), nullptr);
  EXPECT_EQ(combination.getStartEffectStone(row[1]), nullptr);

  combination.addEffectStones(row[2], ExplosionEffect::ICE_CREAM_ROLL);
  EXPECT_EQ(combination.getEffectStone(row[1]), nullptr) << "a map without that stone";
  EXPECT_EQ(combination.getEffectStone(row[2]), ExplosionEffect::ICE_CREAM_ROLL);
  // A second entry for the same stone replaces the first, so the map's size stays 1.
  combination.addEffectStones(row[2], ExplosionEffect::MARK);
  EXPECT_EQ(combination.getEffectStone(row[2]), ExplosionEffect::MARK);
  EXPECT_EQ(combination.effectStones()->size(), 1u);

  auto spawn = std::make_shared<GameStone>(StoneType::BLUE, 1, 0);
  combination.addSpawnedStones(row[1], spawn);
  EXPECT_EQ(combination.getSpawnStone(row[1]), spawn);
}

TEST_F(CombinationTest, StonesSetterAndReset) {
  List h{row[1], row[2]};
  List v{column[0], column[1]};
  Combination combination(row[0], Direction::TOP, &h, &v);
  // Passing the combination's own axis list keeps the two as one, so the exclude below shortens
  // vertical() as well.
  combination.stones(combination.vertical());
  combination.exclude(column[0]);
  EXPECT_EQ(combination.vertical()->size(), 1u) << "set to its own axis list, the two stay one";

  List other{row[3]};
  // A list from outside is copied: clearing the caller's list afterwards leaves the one stone in
  // place.
  combination.stones(&other);
  other.clear();
  EXPECT_EQ(combination.stones()->size(), 1u);
  combination.stones(nullptr);
  EXPECT_EQ(combination.stones(), nullptr);

  combination.isSuper(true);
  combination.priority = 7;
  combination.addEffectStones(row[1], ExplosionEffect::MARK);
  // A reset must leave nothing of the earlier use: the super flag, priority and effect map go back
  // to their starting state. The vertical size is 2 again because the earlier exclude worked on
  // the combination's copy, not on v.
  combination.reset(row[3], nullptr, nullptr, &v);
  EXPECT_EQ(combination.stone(), row[3]);
  EXPECT_EQ(combination.stones(), combination.vertical());
  EXPECT_EQ(combination.horizontal(), nullptr);
  EXPECT_EQ(combination.verticalSize(), 2);
  EXPECT_FALSE(combination.isSuper());
  EXPECT_EQ(combination.priority, 0);
  EXPECT_EQ(combination.getEffectStone(row[1]), ExplosionEffect::NONE);
}

TEST_F(CombinationTest, StaticListHelpers) {
  List a{row[1]};
  List b{row[2], row[3]};
  List scratch;
  EXPECT_EQ(Combination::lengthOf(nullptr), 0);
  EXPECT_EQ(Combination::lengthOf(&b), 2);
  // With one list filled, that list itself comes back, not a copy; joining is needed only when
  // both are given.
  EXPECT_EQ(Combination::lists(&a, nullptr, scratch), &a);
  EXPECT_EQ(Combination::lists(nullptr, &b, scratch), &b);
  EXPECT_EQ(Combination::lists(nullptr, nullptr, scratch), nullptr);
  EXPECT_EQ(*Combination::lists(&a, &b, scratch), (List{row[1], row[2], row[3]}));
}

TEST_F(CombinationTest, DebugText) {
  List h{row[1], row[2]};
  Combination combination(row[0], Direction::RIGHT, &h, nullptr);
  combination.subType("lineLine");
  combination.isSuper(true);
  // Set so that the text shows the flag after this stone alone. Each stone is followed by a comma
  // and a space, the last one included, and the expected string keeps that.
  row[1]->duplicate = true;
  EXPECT_EQ(combination.debugInfoString(),
            "[combination] stone: red|effect_none(0,0), priority=0, direction=RIGHT, super=true, "
            "subtype=lineLine, \tstones{n=2} = [0:red|effect_none(1,0),duplicate, 1:red|effect_none(2,0), ]");

  // Without a direction the line still comes out.
  Combination noDirection(row[0], nullptr, nullptr, nullptr);
  EXPECT_EQ(noDirection.debugInfoString(), "[combination] stone: red|effect_none(0,0), priority=0, direction=null");
}

TEST(BaseCollecttorChecker, CheckMustBeOverridden) {
  TestTable table(1, 1);
  Combination combination(table.put(0, 0, StoneType::RED), nullptr, nullptr, nullptr);
  vantrel::game::collectorCheckers::BaseCollecttorChecker base(StoneEffect::BOMB);
  EXPECT_EQ(base.getEffect(), StoneEffect::BOMB);
  try {
    // Has to throw: falling through reaches FAIL, and an exception of a type other than Error is
    // not caught here, so it fails the test too.
    base.check(combination);
    FAIL() << "no throw";
  } catch (const foundation::errors::Error& e) {
    EXPECT_STREQ(e.what(), "BaseCollecttorChecker check must overwritten");
  }
}
