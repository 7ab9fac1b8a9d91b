// The bonus stone a match leaves on its explosion.
#include <gtest/gtest.h>

#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/exploder/ExploderFixture.h"
#include "vantrel/game/collectorCheckers/BaseCollecttorChecker.h"

namespace explodertest {
namespace {

// A board, the match on it and the bonus expected from that match. The centre is given apart from
// row, column and diagonal and must not be repeated in them.
struct Shape {
  const char* name;
  std::vector<std::string> rows;
  std::pair<int, int> centre;
  std::vector<std::pair<int, int>> row, column, diagonal;
  const StoneEffect* bonus;
  // Whether the centre stone's own type turns to RANDOM once the bonus is made. Of the listed
  // shapes, just the five in a row keeps it RED.
  bool centreBecomesRandom;
};

class BonusShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(BonusShapes, MatchLeavesItsBonusOnTheRoot) {
  const Shape& s = GetParam();
  ExploderLevel level;
  // Each shape has its own size, so the board is resized first; the loop below needs a cell for
  // every letter.
  level.field->setLevelSize(static_cast<int>(s.rows[0].size()), static_cast<int>(s.rows.size()));
  level.field->setActiveSize(static_cast<int>(s.rows[0].size()), static_cast<int>(s.rows.size()));
  for (std::size_t y = 0; y < s.rows.size(); ++y)
    for (std::size_t x = 0; x < s.rows[y].size(); ++x)
      fixture::drawCell(*level.field->getCell(int(x), int(y)), s.rows[y][x]);
  auto h = Combination::StoneList();
  for (auto [x, y] : s.row) h.push_back(level.at(x, y));
  auto v = Combination::StoneList();
  for (auto [x, y] : s.column) v.push_back(level.at(x, y));
  auto d = Combination::StoneList();
  for (auto [x, y] : s.diagonal) d.push_back(level.at(x, y));
  GameStone* centre = level.at(s.centre.first, s.centre.second);
  // A direction without stones is passed as null instead of as an empty list. The lists hold raw
  // pointers to stones that the board owns.
  auto combination = std::make_shared<Combination>(centre, nullptr, h.empty() ? nullptr : &h, v.empty() ? nullptr : &v,
                                                   nullptr, std::nullopt, d.empty() ? nullptr : &d);
  // Switched on after drawing and before the explosion, so the last journal entry can be compared
  // with the mirror's entry for the bonus cell.
  level.mirror->record = true;

  auto roots = level.exploder->createExplosions({combination});

  ASSERT_EQ(roots.size(), 1u);
  const Explosion& root = *roots[0];
  ASSERT_TRUE(root.createdBonus()) << s.name;
  EXPECT_EQ(root.createdBonus()->effect(), s.bonus) << s.name;
  // The bonus keeps the colour of the match even where the centre stone itself has become RANDOM.
  EXPECT_EQ(root.createdBonus()->getStoneType(), StoneType::RED) << s.name;
  EXPECT_EQ(root.createdBonus()->posX(), s.centre.first);
  EXPECT_EQ(root.createdBonus()->posY(), s.centre.second);
  EXPECT_TRUE(root.isBonus());
  // The root waits for the time of the combine movement. A match without a bonus keeps a delay of
  // 0, as the tests below check.
  EXPECT_FLOAT_EQ(root.delay(), BonusCollector::COMBINE_DURATION);
  EXPECT_EQ(combination->stones()->front(), centre) << "the central stone leads the list afterwards";
  EXPECT_EQ(centre->stoneType(), s.centreBecomesRandom ? StoneType::RANDOM : StoneType::RED) << s.name;
  EXPECT_EQ(level.journal.back(), "mirror " + std::to_string(s.centre.first) + "," + std::to_string(s.centre.second) +
                                      " view");
}

// The bonus of a straight four points across its match: a column gives HORIZONTAL and a row gives
// VERTICAL. Five in a row give SUPER, a two by two block gives SQUARE, and two arms meeting in a
// corner give BOMB.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BonusShapes,
    ::testing::Values(
        Shape{"four in a column", {"R", "R", "R", "R"}, {0, 1}, {}, {{0, 0}, {0, 2}, {0, 3}}, {},
              StoneEffect::HORIZONTAL, true},
        Shape{"four in a row", {"RRRR"}, {1, 0}, {{0, 0}, {2, 0}, {3, 0}}, {}, {}, StoneEffect::VERTICAL, true},
        Shape{"five in a row", {"RRRRR"}, {2, 0}, {{1, 0}, {0, 0}, {3, 0}, {4, 0}}, {}, {}, StoneEffect::SUPER,
              false},
        Shape{"square", {"RR", "RR"}, {0, 0}, {{1, 0}}, {{0, 1}}, {{1, 1}}, StoneEffect::SQUARE, true},
        Shape{"L, engine list", {"RRR", "RGG", "RGG"}, {0, 0}, {{1, 0}, {2, 0}}, {{0, 1}, {0, 2}}, {},
              StoneEffect::BOMB, true}),
    [](const auto& info) {
      // Test names may hold letters, digits and underscores, so other characters are replaced: "L,
      // engine list" becomes "L__engine_list". The cast matters because isalnum is undefined for
      // negative char values.
      std::string name = info.param.name;
      for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(BonusCollector, ThreeInARowLeavesNoBonusButLeadsWithTheCentre) {
  ExploderLevel level;
  level.draw({"RRR"});
  auto combination = line(level, {1, 0}, {{0, 0}, {2, 0}});
  auto roots = level.exploder->createExplosions({combination});
  EXPECT_FALSE(roots[0]->createdBonus());
  EXPECT_FALSE(roots[0]->isBonus());
  EXPECT_FLOAT_EQ(roots[0]->delay(), 0);
  // The combination was built with "0,0 2,0" as its row; collecting puts the centre in front even
  // when no bonus comes of it.
  EXPECT_EQ(fixture::positions(*combination->stones()), "1,0 0,0 2,0");
}

TEST(BonusCollector, DisabledOrPairLeavesTheCombinationAlone) {
  for (bool pair : {false, true}) {
    ExploderLevel level;
    level.draw({"RRRR"});
    // Each pass has exactly one reason to refuse. With pair false the collector is off and the
    // combination is ordinary; with pair true the collector is on and the combination is a pair.
    level.collector->enabled(pair);
    auto combination = line(level, {1, 0}, {{0, 0}, {2, 0}, {3, 0}});
    combination->isSuper(pair);
    auto roots = level.exploder->createExplosions({combination});
    EXPECT_FALSE(roots[0]->createdBonus());
    // The centre is not moved to the front here, unlike in a match that was examined and found too
    // short.
    EXPECT_EQ(fixture::positions(*combination->stones()), "0,0 2,0 3,0");
    EXPECT_EQ(level.at(1, 0)->stoneType(), StoneType::RED);
  }
}

TEST(BonusCollector, PositionIsTheFirstStoneFreeToCarryIt) {
  ExploderLevel level;
  level.draw({"RRRR"});
  level.at(1, 0)->effect(StoneEffect::BOMB);  // the centre carries a bonus already
  level.at(0, 0)->netLevel = 1;               // blocked
  auto combination = line(level, {1, 0}, {{0, 0}, {2, 0}, {3, 0}});
  auto roots = level.exploder->createExplosions({combination});
  ASSERT_TRUE(roots[0]->createdBonus());
  // The search starts at the centre and then follows the list: (1,0) has a bomb, (0,0) has a net,
  // (2,0) is free. (3,0) would be free too but comes later.
  EXPECT_EQ(roots[0]->createdBonus()->posX(), 2);
  EXPECT_EQ(level.at(2, 0)->stoneType(), StoneType::RANDOM);
  EXPECT_EQ(level.at(1, 0)->effect(), StoneEffect::BOMB);
}

// Each stone is ruled out by its own obstacle: two carry an effect, one has amber and one has
// sand. The match is long enough for a bonus, yet the delay and the colours stay as they were.
TEST(BonusCollector, NoStoneFreeToCarryItMeansNoBonusAndNothingChanged) {
  ExploderLevel level;
  level.draw({"RRRR"});
  level.at(0, 0)->effect(StoneEffect::VERTICAL);
  level.at(1, 0)->effect(StoneEffect::BOMB);
  level.at(2, 0)->amberLevel = 1;
  level.at(3, 0)->sandLevel = 1;
  auto combination = line(level, {1, 0}, {{0, 0}, {2, 0}, {3, 0}});
  auto roots = level.exploder->createExplosions({combination});
  EXPECT_FALSE(roots[0]->createdBonus());
  EXPECT_FLOAT_EQ(roots[0]->delay(), 0);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(level.at(x, 0)->stoneType(), StoneType::RED);
}

TEST(BonusCollector, KeyEnergyOrClimbStoneKeepsItselfAndTakesTheBonusCell) {
  // These three effects do not turn the position away as a bomb does. The bonus is created on the
  // centre cell, while the stone there keeps its colour and effect and does not become RANDOM.
  for (const StoneEffect* own : {StoneEffect::KEY, StoneEffect::ENERGY, StoneEffect::CLIMB}) {
    ExploderLevel level;
    level.draw({"RRRR"});
    level.at(1, 0)->effect(own);
    const StoneEffect* kept = level.at(1, 0)->effect();
    auto combination = line(level, {1, 0}, {{0, 0}, {2, 0}, {3, 0}});
    auto roots = level.exploder->createExplosions({combination});
    ASSERT_TRUE(roots[0]->createdBonus());
    EXPECT_EQ(roots[0]->createdBonus()->posX(), 1);
    EXPECT_EQ(roots[0]->createdBonus()->effect(), StoneEffect::VERTICAL);
    EXPECT_EQ(level.at(1, 0)->getStoneType(), StoneType::RED);
    EXPECT_EQ(level.at(1, 0)->effect(), kept);
  }
}

TEST(BonusCollector, PlainMovableChildrenTweenIntoTheBonus) {
  ExploderLevel level;
  level.draw({"RRRRR"});
  level.at(3, 0)->effect(StoneEffect::BOMB);  // goes off on its own
  level.at(4, 0)->netLevel = 1;               // cannot move
  level.at(4, 0)->effect(StoneEffect::NONE);
  auto combination = line(level, {1, 0}, {{0, 0}, {2, 0}, {3, 0}, {4, 0}});
  // Gives the child at (2,0) an effect of its own, which the tween must not overwrite.
  combination->addEffectStones(level.at(2, 0), ExplosionEffect::BOMB);
  auto roots = level.exploder->createExplosions({combination});
  ASSERT_TRUE(roots[0]->createdBonus());
  std::string kinds;
  for (const auto& child : roots[0]->explosions()) kinds += std::string(child->effect()->name()) + " ";
  // In child order: (0,0) is plain and moves into the bonus, (2,0) keeps its assigned BOMB, (3,0)
  // carries a bomb and (4,0) is netted, so both of these stay NONE. The centre is the root and has
  // no child entry.
  EXPECT_EQ(kinds, "COMBINE_TWEEN BOMB NONE NONE ");
}

// Accepts any combination, so a match of three is enough to get the swipe bonus.
class SwipeChecker : public collectorCheckers::BaseCollecttorChecker {
 public:
  using BaseCollecttorChecker::BaseCollecttorChecker;
  bool check(const Combination&) const override { return true; }
};
class SwipeCollector : public BonusCollector {
 public:
  // Does not call the base version, which leaves the swipe checker as the one this override
  // registers.
  void setupEffectsCheckers() override {
    _effectsCheckers.push_back(std::make_unique<SwipeChecker>(StoneEffect::SWIPE));
  }
};

TEST(BonusCollector, SwipeBonusIsCountedOutsideTheAnalysisBoard) {
  for (bool analysis : {false, true}) {
    ExploderLevel level;
    level.draw({"RRR"});
    level.field->unitTest = analysis;
    SwipeCollector collector;
    collector.enabled(true);
    auto combination = line(level, {1, 0}, {{0, 0}, {2, 0}});
    auto root = level.exploder->explodeCombination(*combination);
    // The count is static and outlives a single level, so the test compares it with the value
    // before the call instead of with a fixed number.
    const int before = vantrel::analytics::CategoryLevels::createdSwipesCount;
    // Calls this collector directly on a finished tree. The level's own collector has already seen
    // the match and leaves no bonus for three in a row.
    collector.updateExplosion(*root, *combination, *level.field, nullptr);
    EXPECT_EQ(vantrel::analytics::CategoryLevels::createdSwipesCount, before + (analysis ? 0 : 1));
    EXPECT_EQ(level.at(1, 0)->stoneType(), StoneType::RED) << "a swipe bonus leaves its place as it was";
  }
}

}  // namespace
}  // namespace explodertest
