#include <gtest/gtest.h>

#include "vantrel/container/ContainerFixture.h"

namespace containertest {
namespace {

// Four holes in row 1, one per column, a red stone on their left.
const std::initializer_list<std::string> ROW_OF_HOLES = {
    "BGYBGB",
    "YR....",
    "GBGYBG",
    "BYBGYB",
};

TEST(BonusGenerator, IdleWhileMovesRemain) {
  Rig rig(ROW_OF_HOLES);
  rig.start();
  rig.moves(20, 19);
  rig.fall(2, 1, 4);
  EXPECT_EQ(4u, rig.journal.size());
  EXPECT_EQ(nullptr, rig.bonusGenerator->selectedType());
}

TEST(BonusGenerator, AfterTheLastMoveTheHolesContinueTheRowBesideThem) {
  Rig rig(ROW_OF_HOLES);
  rig.start();
  rig.moves(20, 20);
  EXPECT_EQ("RRRR", rig.fall(2, 1, 4));
  EXPECT_TRUE(rig.journal.empty());
  EXPECT_EQ(4, rig.bonusGenerator->maxDropped());
  // The assist is spent: the generator takes over.
  rig.fall(2, 1);
  EXPECT_EQ((Journal{"fall 2,1 period"}), rig.journal);
  // Assist stones are not counted.
  int counted = 0;
  for (const auto& [kind, count] : rig.container->getStatistic()) counted += count;
  EXPECT_EQ(1, counted);
}

TEST(BonusGenerator, AssistStonesAreAtTheSpawningCell) {
  Rig rig(ROW_OF_HOLES);
  rig.start();
  rig.moves(5, 5);
  GameStonePtr stone = rig.container->nextFallStone(3, 1);
  ASSERT_TRUE(stone);
  EXPECT_EQ(StoneType::RED, stone->getStoneType());
  EXPECT_EQ(StoneEffect::NONE, stone->getInfo()->getEffect());
  EXPECT_EQ(3, stone->posX());
  EXPECT_EQ(1, stone->posY());
  EXPECT_EQ(3, stone->generatorPosX());
  EXPECT_EQ(1, stone->generatorPosY());
}

TEST(BonusGenerator, DropListsTakePrecedence) {
  Rig rig(ROW_OF_HOLES);
  rig.balance->dropStones->children.push_back(dropList(3, 1, {"blue"}));
  rig.start();
  rig.moves(20, 20);
  EXPECT_EQ("RBRR", rig.fall(2, 1) + rig.fall(3, 1) + rig.fall(4, 1) + rig.fall(5, 1));
}

TEST(BonusGenerator, TheRightNeighbourServesWhenTheLeftOneIsNoBalanceKind) {
  // Orange is on the board but not in the balance list.
  Rig rig({
      "BGYBGB",
      "O...GB",
      "GBGYBG",
  });
  rig.start();
  rig.moves(20, 20);
  EXPECT_EQ("GGG", rig.fall(1, 1, 3));
}

TEST(BonusGenerator, TooFewHolesAssistNothingForTheRestOfTheRun) {
  Rig rig({
      "BGYBGB",
      "YR..GB",
      "GBGYBG",
  });
  rig.start();
  rig.moves(20, 20);
  rig.fall(2, 1, 2);
  EXPECT_EQ(2u, rig.journal.size());
  // More holes later in the same run change nothing.
  rig.level.field->getCell(4, 1)->getStone()->stoneType(StoneType::EMPTY);
  rig.level.field->getCell(5, 1)->getStone()->stoneType(StoneType::EMPTY);
  rig.journal.clear();
  rig.fall(2, 1, 3);
  EXPECT_EQ(3u, rig.journal.size());
}

TEST(BonusGenerator, NoAssistOnAWonLevel) {
  Rig rig(ROW_OF_HOLES);
  rig.levelComplete->status = 1;
  rig.start();
  rig.moves(20, 20);
  rig.fall(2, 1, 4);
  EXPECT_EQ(4u, rig.journal.size());
}

TEST(BonusGenerator, BoughtMovesAllowOneMoreAssist) {
  struct Case {
    const char* booster;
    bool again;
  };
  for (const Case& c : {Case{"bonusMoves", true}, Case{"bonusAskedMoves", false}, Case{"wand", false}}) {
    SCOPED_TRACE(c.booster);
    Rig rig(ROW_OF_HOLES);
    rig.start();
    rig.moves(20, 20);
    EXPECT_EQ("RRRR", rig.fall(2, 1, 4));
    rig.applyBooster(c.booster);
    rig.moves(25, 25);
    rig.journal.clear();
    const std::string next = rig.fall(2, 1, 4);
    if (c.again) {
      EXPECT_EQ("RRRR", next);
      EXPECT_TRUE(rig.journal.empty());
    } else {
      EXPECT_EQ(4u, rig.journal.size());
    }
  }
}

TEST(BonusGenerator, AColumnOfHolesTakesTheTopmostBalanceKindBelowThem) {
  // Column 1: three holes, then a purple (no balance kind), then blue.
  Rig rig({
      "R.GY",
      "G.BR",
      "B.YG",
      "YPRB",
      "RBGY",
  });
  rig.start();
  rig.moves(1, 1);
  EXPECT_EQ("BBB", rig.fall(1, 0, 3));
}

TEST(BonusGenerator, WithoutABalanceKindInTheColumnTheKindIsDrawn) {
  // Column 0 holds holes over a purple stone only.
  const std::initializer_list<std::string> board = {
      ".GBY",
      ".BYR",
      ".YRG",
      "PRGB",
  };
  Rig rig(board);
  rig.start(4242);
  rig.moves(0, 0);
  generators::RandomGenerator twin;
  twin.initSeed(4242);
  const StoneType* drawn = dealt()[static_cast<std::size_t>(twin.nextInt(4))];
  EXPECT_EQ(std::string(3, initial(GameStone(drawn, 0, 0))), rig.fall(0, 0, 3));
}

}  // namespace
}  // namespace containertest
