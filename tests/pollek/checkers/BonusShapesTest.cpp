/*
 * Lays out matches of known shape on a test table and compares the bonus chosen by the engine's
 * collector with the one chosen by the title's. Each shape is a count of neighbours around a
 * centre stone, which build() turns into a combination with its horizontal, vertical and diagonal
 * lists. The same helper serves the cases that must give no bonus: booster matches, special kinds
 * of stone and spent delayed bombs. A last test reaches the title's collector through the
 * injector.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "pollek/game/PollekBonusCollector.h"
#include "vantrel/support/BoardFixture.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/StoneEffect.h"

using fixture::TestTable;
using vantrel::game::BonusCollector;
using vantrel::game::Combination;
using vantrel::game::GameStone;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;

namespace {

// Neighbours of the centre per side; the lists come in the match finder's
// order: nearest first on the left (top) side, then on the right (bottom).
struct Shape {
  const char* name;
  // The centre is not counted: left 1 and right 2 make four in a row.
  int left, right, up, down;
  // Adds the stone below and to the right of the centre, so a square needs right and down set to 1
  // as well.
  bool diagonal;
  const StoneEffect* engine;
  const StoneEffect* title;
};

std::unique_ptr<Combination> build(TestTable& table, const Shape& s, const StoneType* centreType = StoneType::GREEN,
                                   bool fromBooster = false) {
  // The middle of the 13 by 13 tables the tests use, which leaves six cells on each side for the
  // arms.
  const int cx = 6, cy = 6;
  GameStone* centre = table.put(cx, cy, centreType);
  Combination::StoneList h, v, d;
  for (int i = 1; i <= s.left; ++i) h.push_back(table.put(cx - i, cy, StoneType::GREEN));
  for (int i = 1; i <= s.right; ++i) h.push_back(table.put(cx + i, cy, StoneType::GREEN));
  for (int i = 1; i <= s.up; ++i) v.push_back(table.put(cx, cy - i, StoneType::GREEN));
  for (int i = 1; i <= s.down; ++i) v.push_back(table.put(cx, cy + i, StoneType::GREEN));
  if (s.diagonal) d.push_back(table.put(cx + 1, cy + 1, StoneType::GREEN));
  // A direction without neighbours is passed as null, not as an empty list.
  return std::make_unique<Combination>(centre, nullptr, h.empty() ? nullptr : &h, v.empty() ? nullptr : &v,
                                       nullptr, std::nullopt, d.empty() ? nullptr : &d, fromBooster);
}

// The lists part in three places: a line of five touched at its middle and a line of six give
// ICE_CREAM in the title, and an L with the centre in its corner gives DIAGONAL instead of BOMB. A
// five touched at its second stone stays SUPER in both, and a line of four wins over the square it
// contains.
const Shape SHAPES[] = {
    {"three in a row", 1, 1, 0, 0, false, StoneEffect::NONE, StoneEffect::NONE},
    {"three from the end", 0, 2, 0, 0, false, StoneEffect::NONE, StoneEffect::NONE},
    {"four in a row", 1, 2, 0, 0, false, StoneEffect::VERTICAL, StoneEffect::VERTICAL},
    {"four in a column", 0, 0, 2, 1, false, StoneEffect::HORIZONTAL, StoneEffect::HORIZONTAL},
    {"five in a row", 2, 2, 0, 0, false, StoneEffect::SUPER, StoneEffect::SUPER},
    {"five in a column", 0, 0, 2, 2, false, StoneEffect::SUPER, StoneEffect::SUPER},
    {"five touched at its middle", 2, 2, 1, 0, false, StoneEffect::SUPER, StoneEffect::ICE_CREAM},
    {"five touched at its middle, column", 1, 0, 2, 2, false, StoneEffect::SUPER, StoneEffect::ICE_CREAM},
    {"five touched at its second stone", 1, 3, 0, 1, false, StoneEffect::SUPER, StoneEffect::SUPER},
    {"six in a row", 2, 3, 0, 0, false, StoneEffect::SUPER, StoneEffect::ICE_CREAM},
    {"L, corner top left", 0, 2, 0, 2, false, StoneEffect::BOMB, StoneEffect::DIAGONAL},
    {"L, corner bottom right", 2, 0, 2, 0, false, StoneEffect::BOMB, StoneEffect::DIAGONAL},
    {"L with arms of four", 0, 3, 3, 0, false, StoneEffect::BOMB, StoneEffect::DIAGONAL},
    {"T, centre inside the bar", 1, 1, 0, 2, false, StoneEffect::BOMB, StoneEffect::BOMB},
    {"T, centre at the end of the stem", 0, 2, 1, 1, false, StoneEffect::BOMB, StoneEffect::BOMB},
    {"plus", 1, 1, 1, 1, false, StoneEffect::BOMB, StoneEffect::BOMB},
    {"square", 0, 1, 0, 1, true, StoneEffect::SQUARE, StoneEffect::SQUARE},
    {"square inside a line of four", 0, 3, 0, 1, true, StoneEffect::VERTICAL, StoneEffect::VERTICAL},
    {"corner of two without a diagonal", 0, 1, 0, 1, false, StoneEffect::NONE, StoneEffect::NONE},
};

}  // namespace

TEST(BonusShapes, EngineAndTitleLists) {
  BonusCollector engine;
  pollek::game::PollekBonusCollector title;
  for (const Shape& shape : SHAPES) {
    SCOPED_TRACE(shape.name);
    TestTable table(13, 13);
    auto combination = build(table, shape);
    // Compared by name, so a failure prints the effects in words instead of addresses.
    EXPECT_EQ(engine.getBonus(*combination)->name(), shape.engine->name());
    EXPECT_EQ(title.getBonus(*combination)->name(), shape.title->name());
  }
  EXPECT_EQ(engine.effectsCheckers().size(), 6u);
  EXPECT_EQ(title.effectsCheckers().size(), 8u);
}

TEST(BonusShapes, BoostersAndOtherKindsMakeNoBonus) {
  BonusCollector engine;
  pollek::game::PollekBonusCollector title;
  // 2 + 1 + 3 stones in a row and one above: enough for a bonus in both lists, so NONE below comes
  // from the booster flag or the kind of stone. The expected effects are null because this test
  // does not read them.
  const Shape six{"six", 2, 3, 1, 0, false, nullptr, nullptr};
  {
    TestTable table(13, 13);
    auto fromBooster = build(table, six, StoneType::GREEN, true);
    EXPECT_EQ(engine.getBonus(*fromBooster), StoneEffect::NONE);
    EXPECT_EQ(title.getBonus(*fromBooster), StoneEffect::NONE);
  }
  for (const StoneType* kind : {StoneType::CHEST, StoneType::RANDOM, StoneType::SUPER}) {
    SCOPED_TRACE(std::string(kind->name()));
    TestTable table(13, 13);
    auto other = build(table, six, kind);
    EXPECT_EQ(engine.getBonus(*other), StoneEffect::NONE);
    EXPECT_EQ(title.getBonus(*other), StoneEffect::NONE);
  }
}

TEST(BonusShapes, ASpentDelayedStoneMakesNoBonus) {
  // A bomb that waits to go off (last level in total) and whose own level is
  // gone: the match around it leaves no bonus. Waiting alone is not enough.
  BonusCollector engine;
  pollek::game::PollekBonusCollector title;
  const Shape five{"five", 2, 2, 0, 0, false, nullptr, nullptr};
  // `level` and `net` add up to 1 in the three cases where the bomb waits, and to 2 in the last.
  // It is spent when `level` is 0. The bonus is lost when both hold, whether the bomb is the
  // centre or another stone of the match; otherwise the five in a row gives SUPER as usual.
  struct Case { bool central; int level; int net; const StoneEffect* bonus; } cases[] = {
      {false, 0, 1, StoneEffect::NONE},
      {true, 0, 1, StoneEffect::NONE},
      {false, 1, 0, StoneEffect::SUPER},  // waiting but not spent
      {false, 0, 2, StoneEffect::SUPER},  // spent but not waiting yet
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.central << c.level << c.net);
    TestTable table(13, 13);
    auto combination = build(table, five);
    GameStone* bomb = c.central ? combination->stone() : (*combination->stones())[3];
    bomb->effect(StoneEffect::BOMB);
    bomb->setLevel(c.level);
    bomb->netLevel = c.net;
    EXPECT_EQ(engine.getBonus(*combination), c.bonus);
    EXPECT_EQ(title.getBonus(*combination), c.bonus);
  }
}

TEST(BonusShapes, TheTitleCollectorStandsInForTheEngineOne) {
  inject::Injector injector;
  // Code that asks for the engine's class gets the title's collector, without naming it.
  injector.map<BonusCollector>().toSingleton<pollek::game::PollekBonusCollector>();
  auto collector = injector.getInstance<BonusCollector>();
  ASSERT_NE(std::dynamic_pointer_cast<pollek::game::PollekBonusCollector>(collector), nullptr);
  TestTable table(13, 13);
  const Shape l{"L", 0, 2, 0, 2, false, nullptr, nullptr};
  // The engine's own list would give BOMB for this L, so DIAGONAL proves that the title's checkers
  // ran through the base class call.
  EXPECT_EQ(collector->getBonus(*build(table, l)), StoneEffect::DIAGONAL);
  injector.teardown();
}
