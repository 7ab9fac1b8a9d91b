/*
 * Calls the BonusProcessor's shape methods directly and compares the stones they collect, written
 * as x,y pairs in list order. The line, ray and bomb shapes leave out the cell they start from. A
 * list may name a stone more than once, where a repeat stands for a further hit. The later tests
 * cover methods that also change stones, and with them the level's counts and the random stream.
 */
#include <gtest/gtest.h>

#include "vantrel/targets/TargetsFixture.h"

namespace targetstest {
namespace {

struct LineCase {
  int radius;
  const char* horizontal;
};

// Around 1,1 a growing radius takes row 1, then row 2, then row 0, so radius 2 covers the row
// below the centre but not the one above. The centre column is left out of each row.
TEST(ShapeOperations, LinesCoverTheRowsOfTheirRadius) {
  Board b;
  b.draw({"RGB", "YOP", "KRG"});
  const LineCase cases[] = {
      {0, ""},
      {1, "0,1 2,1"},
      {2, "0,1 2,1 0,2 2,2"},
      {3, "0,0 2,0 0,1 2,1 0,2 2,2"},
  };
  for (const auto& c : cases) {
    BonusProcessor::StoneList rows;
    b.processor->horizontalLine(1, 1, c.radius, 1, rows);
    EXPECT_EQ(cells(rows), c.horizontal) << "radius " << c.radius;
  }
  BonusProcessor::StoneList columns;
  b.processor->verticalLine(1, 1, 2, 1, columns);
  EXPECT_EQ(cells(columns), "1,0 1,2 2,0 2,2");
}

TEST(ShapeOperations, RayStopsAtAGapAndAtTheFirstSwirlAndPassesLockedStones) {
  Board b;
  b.draw({"RGBYO_P"});
  b.stone(2, 0)->lockExplode = true;
  BonusProcessor::StoneList right;
  b.processor->horizontal(right, 0, 0, 1);
  EXPECT_EQ(cells(right), "1,0 3,0 4,0") << "the locked stone is passed over, the empty cell ends the ray";

  b.draw({"RGBYO"});
  b.stone(2, 0)->stoneType(StoneType::SWIRL);
  b.stone(3, 0)->stoneType(StoneType::SWIRL);
  // The last argument is the number of the swirl at which the ray ends, and that swirl is still
  // hit. With 1 the ray ends at 2,0, with 2 at 3,0.
  BonusProcessor::StoneList oneSwirl;
  b.processor->horizontal(oneSwirl, 0, 0, 1);
  EXPECT_EQ(cells(oneSwirl), "1,0 2,0");
  BonusProcessor::StoneList twoSwirls;
  b.processor->horizontal(twoSwirls, 0, 0, 2);
  EXPECT_EQ(cells(twoSwirls), "1,0 2,0 3,0");
}

TEST(ShapeOperations, LineWithBombHitsTheCrossingsTwiceAndNeverItsOwnCell) {
  Board b;
  b.draw({"RGBYO", "GBYOR", "BYORG", "YORGB", "ORGBY"});
  auto list = b.processor->lineWithBombArray(b.stone(2, 2));
  std::map<std::string, int> hits;
  for (const auto& s : list) ++hits[std::to_string(s->posX()) + "," + std::to_string(s->posY())];
  // Asked with count before the lookups below, since hits[...] inserts a missing cell with a zero.
  EXPECT_EQ(hits.count("2,2"), 0u);
  for (const char* corner : {"1,1", "3,1", "1,3", "3,3"}) EXPECT_EQ(hits[corner], 2) << corner;
  EXPECT_EQ(hits["0,0"], 0) << "outside the three rows and columns";
  EXPECT_EQ(list.size(), 24u) << "four stones on each side of each of the six lines";
}

TEST(ShapeOperations, BombInACornerHitsThreeCells) {
  Board b;
  b.draw({"RGB", "YOP", "KRG"});
  BonusProcessor::StoneList list;
  b.processor->bombArray(0, 0, list);
  EXPECT_EQ(cells(list), "0,1 1,0 1,1");
}

TEST(ShapeOperations, AddDamageRepeatsStrongFishAndAmber) {
  Board b;
  b.draw({"RGB"});
  auto fish = b.stone(0, 0);
  fish->stoneType(StoneType::FISH);
  BonusProcessor::StoneList list{fish, b.stone(1, 0), b.stone(2, 0)};
  fish->setLevel(6);
  b.stone(1, 0)->amberLevel = 5;
  // Repeats are appended behind the original entries: the fish at level 6 gets two more, the stone
  // with amber at level 5 one more.
  b.processor->addDamage(list);
  EXPECT_EQ(cells(list), "0,0 1,0 2,0 0,0 0,0 1,0");
}

TEST(ShapeOperations, ColourMixesChangeTheirColourOnlyAndDrawPerChangedLine) {
  Board b;
  b.draw({"RRGRR"});
  b.bonus(1, 0, StoneEffect::HORIZONTAL);
  // This lock does not keep a stone out of superLineStones; the same lock further down does keep
  // it out of superBombStones.
  b.stone(4, 0)->lockCombination = true;
  auto lines = b.processor->superLineStones(b.stone(0, 0));
  EXPECT_EQ(cells(lines), "1,0 3,0 4,0");
  EXPECT_EQ(b.stone(1, 0)->effect(), StoneEffect::HORIZONTAL) << "a line stays as it is";

  // Two stones were changed: the level's stream moved on by two draws.
  auto twin = std::make_shared<generators::RandomGenerator>();
  twin->initSeed(7);
  twin->nextDouble();
  twin->nextDouble();
  EXPECT_EQ(b.random()->nextDouble(), twin->nextDouble());

  b.draw({"RRGRR"});
  b.stone(4, 0)->lockCombination = true;
  BonusProcessor::StoneList bombs;
  b.processor->superBombStones(b.stone(0, 0), 2, bombs);
  EXPECT_EQ(cells(bombs), "1,0 3,0") << "locked for combinations: not turned into a bomb";
  EXPECT_EQ(b.stone(3, 0)->effect(), StoneEffect::BOMB);
}

TEST(ShapeOperations, ChangeStoneEffectRecountsTheStone) {
  Board b;
  b.draw({"R"});
  b.level.journal.clear();
  b.processor->changeStoneEffect(*b.stone(0, 0), StoneEffect::DIAGONAL);
  // The stone moves from the plain red count to the diagonal one, and the new count goes up before
  // the old one goes down.
  EXPECT_EQ(b.level.journal, (fieldtest::Journal{"increase red", "decrease red"}));
  EXPECT_EQ(b.level.count(StoneType::RED, StoneEffect::DIAGONAL), 1);
  EXPECT_EQ(b.level.count(StoneType::RED), 0);
  b.level.journal.clear();
  b.processor->changeStoneEffect(*b.stone(0, 0), StoneEffect::DIAGONAL);
  EXPECT_TRUE(b.level.journal.empty()) << "the same effect changes nothing";
}

TEST(ShapeOperations, SquareWithAnEffectListsCarriersFirstInReverse) {
  Board b;
  b.draw({"RGBYO", "GBYOR", "BYORG"});
  auto square = b.bonus(0, 0, StoneEffect::SQUARE);
  const BonusProcessor::StoneSet skip{square.get()};
  BonusProcessor::StoneList result;
  b.processor->squareArray(square, 3, &skip, StoneEffect::BOMB, StoneType::RED, false, nullptr, nullptr, result);
  // Three targets were asked for and each brings a carrier along: 3 + 3 = 6. Carriers are entries
  // 0 to 2, so carrier 0 points to entry 3.
  ASSERT_EQ(result.size(), 6u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(result[i]->duplicate);
    EXPECT_EQ(result[i]->effect(), StoneEffect::BOMB);
    // Both groups reversed: the i-th carrier stands for the i-th target.
    EXPECT_EQ(result[i]->duplicateStone, result[3 + i]);
    EXPECT_FALSE(result[3 + i]->duplicate);
  }
}

}  // namespace
}  // namespace targetstest
