/*
 * Follows drop records from the balance data through the list generator to the stones the
 * container hands out. Records are added before start, which reads them per cell; a listed stone
 * is served ahead of the scripted generator, whose journal entries show when a request got past
 * the list. The tests cover the text format of an item, random kinds, records outside the board
 * and the moment a cell's list is dropped.
 */
#include <gtest/gtest.h>

#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/container/ContainerFixture.h"
#include "vantrel/game/StoneEffect.h"

namespace containertest {
namespace {

// Makes a std::string, so that names can be joined with + when item texts are built.
std::string name(const StoneType* kind) { return std::string(kind->name()); }
std::string name(const StoneEffect* effect) { return std::string(effect->name()); }

// Holes in row 0 of a board where nothing matches.
const std::initializer_list<std::string> BOARD = {
    "....",
    "RGBY",
    "GBYR",
};

TEST(StoneListGenerator, ListedStonesFallFirstThenTheCellLeavesTheMap) {
  Rig rig(BOARD);
  rig.balance->dropStones->children.push_back(dropList(1, 0, {"red", "blue"}));
  rig.start();
  GameCell* cell = rig.level.field->getCell(1, 0);
  EXPECT_TRUE(rig.listGenerator->hasList(cell));

  EXPECT_EQ("RB", rig.fall(1, 0, 2));
  // Taking the last entry does not remove the cell. That happens on the following fall, which
  // finds the list empty.
  EXPECT_TRUE(rig.listGenerator->hasList(cell));
  rig.journal.clear();
  rig.fall(1, 0);
  EXPECT_FALSE(rig.listGenerator->hasList(cell));
  // The used-up list still asked for the kinds once, then the generator fell.
  EXPECT_EQ((Journal{"dropList", "fall 1,0 period"}), rig.journal);
  rig.journal.clear();
  rig.fall(1, 0);
  // With the cell out of the map, the request goes straight to the generator and the kinds are no
  // longer asked for.
  EXPECT_EQ((Journal{"fall 1,0 period"}), rig.journal);

  // Only the generated stones are counted.
  int counted = 0;
  for (const auto& [kind, count] : rig.container->getStatistic()) counted += count;
  EXPECT_EQ(2, counted);
}

TEST(StoneListGenerator, ListedStonesAreNewDeterminedStonesAtTheOrigin) {
  Rig rig(BOARD);
  // The suffix "_l3" sets level 3, and "mark" after the space sets the mark flag instead of an
  // effect. An unknown effect falls back to none, and an unknown kind to an empty stone.
  rig.balance->dropStones->children.push_back(dropList(
      0, 0,
      {name(StoneType::PLATE) + "_l3", "red " + name(StoneEffect::BOMB), "green mark", "blue no_such_effect",
       "no_such_kind", "yellow " + name(StoneEffect::SWIPE)}));
  rig.start();
  // The counter is static and other tests may have raised it, so the difference is compared and
  // not the value.
  const int swipesBefore = vantrel::analytics::CategoryLevels::createdSwipesCount;

  struct Expect {
    const StoneType* kind;
    const StoneEffect* effect;
    int level;
    bool mark;
  };
  const Expect expected[] = {
      {StoneType::PLATE, StoneEffect::NONE, 3, false}, {StoneType::RED, StoneEffect::BOMB, 2, false},
      {StoneType::GREEN, StoneEffect::NONE, 1, true},  {StoneType::BLUE, StoneEffect::NONE, 1, false},
      {StoneType::EMPTY, StoneEffect::NONE, 1, false}, {StoneType::YELLOW, StoneEffect::SWIPE, 1, false},
  };
  // Each pass takes one stone, so the table must stay in the order of the listed items.
  for (const Expect& e : expected) {
    SCOPED_TRACE(name(e.kind));
    GameStonePtr stone = rig.container->nextFallStone(0, 0);
    ASSERT_TRUE(stone);
    EXPECT_EQ(e.kind, stone->getStoneType());
    EXPECT_EQ(e.effect, stone->getInfo()->getEffect());
    EXPECT_EQ(e.level, stone->level());
    EXPECT_EQ(e.mark, stone->mark);
    EXPECT_TRUE(stone->isDetermined);
    EXPECT_EQ(0, stone->posX());
    EXPECT_EQ(0, stone->posY());
  }
  EXPECT_EQ(swipesBefore + 1, vantrel::analytics::CategoryLevels::createdSwipesCount);
}

TEST(StoneListGenerator, RandomListedKindComesFromTheKindsAllowedAtTheCell) {
  Rig rig(BOARD);
  const std::string random = name(StoneType::RANDOM);
  rig.balance->dropStones->children.push_back(dropList(2, 0, {random, random, random, random, random, random}));
  rig.stoneGenerator->dropList = {StoneType::ORANGE, StoneType::PURPLE, StoneType::PINK};
  rig.start(99);

  // Replays the draws on a second generator with the same seed. This holds while a random entry
  // costs one nextInt over the three allowed kinds and nothing else uses that stream beforehand.
  generators::RandomGenerator twin;
  twin.initSeed(99);
  std::string expected;
  for (int k = 0; k < 6; ++k) expected += initial(GameStone(rig.stoneGenerator->dropList[twin.nextInt(3)], 0, 0));
  EXPECT_EQ(expected, rig.fall(2, 0, 6));
  EXPECT_TRUE(rig.container->getStatistic().empty());

  // No kind may fall there: the entry is used up and nothing falls.
  Rig none(BOARD);
  none.balance->dropStones->children.push_back(dropList(2, 0, {random}));
  none.start();
  GameStonePtr stone = none.container->nextFallStone(2, 0);
  // The result is an empty stone and not a null pointer.
  EXPECT_EQ(StoneType::EMPTY, stone->getStoneType());
}

TEST(StoneListGenerator, RecordsOffTheTableAreSkippedAndALaterRecordReplaces) {
  Rig rig(BOARD);
  // The board is four columns wide, so x of 9 and x of -1 have no cell.
  rig.balance->dropStones->children.push_back(dropList(9, 0, {"red"}));
  rig.balance->dropStones->children.push_back(dropList(-1, 0, {"red"}));
  rig.balance->dropStones->children.push_back(dropList(3, 0, {"red", "red"}));
  rig.balance->dropStones->children.push_back(dropList(3, 0, {"orange"}));
  rig.start();
  // The later record replaces the earlier one instead of adding to it; otherwise the two reds
  // would come first. The next fall is already a generated one.
  EXPECT_EQ('O', rig.fall(3, 0)[0]);
  rig.journal.clear();
  rig.fall(3, 0);
  EXPECT_EQ((Journal{"dropList", "fall 3,0 period"}), rig.journal);
  // Positions off the table have no cell and get generated stones.
  rig.journal.clear();
  rig.fall(9, 0);
  EXPECT_EQ((Journal{"fall 9,0 period"}), rig.journal);
}

TEST(StoneListGenerator, PatternNumberIsThePositionAmongTheRegularKinds) {
  stoneGenerators::StoneListGenerator generator;
  const auto& regulars = StoneType::regularsTypes();
  // Counting starts at 1, so 0 is free to mean that the kind is not a regular one.
  EXPECT_EQ(1, generator.getPatternByStoneType(regulars.front()));
  EXPECT_EQ(static_cast<int>(regulars.size()), generator.getPatternByStoneType(regulars.back()));
  EXPECT_EQ(0, generator.getPatternByStoneType(StoneType::PLATE));
  EXPECT_EQ(0, generator.getPatternByStoneType(StoneType::RANDOM));
}

}  // namespace
}  // namespace containertest
