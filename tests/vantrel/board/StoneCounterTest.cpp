/*
 * Checks the bookkeeping that sorts a board's stones into numbered kinds and keeps a tally for
 * each. One test fixes how level, effect, type and mark combine into a key; the others ask for
 * tallies by those four values after a recount of a table or after single increases and decreases.
 * A recount needs a table, set by hand or by the injector, while the single steps work without
 * one.
 */
#include <gtest/gtest.h>

#include "vantrel/support/BoardFixture.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/StoneCounter.h"
#include "vantrel/game/StoneEffect.h"

using fixture::TestTable;
using vantrel::game::StoneCounter;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;

// The key is level * 10000 + effect id * 100 + type id, and a mark adds another 100. A null effect
// must give the same key as NONE.
TEST(StoneCounter, KeyLayout) {
  StoneCounter counter;
  const int none = StoneEffect::NONE->id();
  EXPECT_EQ(counter.getKey(StoneType::GREEN, StoneEffect::NONE, 2, false),
            2 * 10000 + none * 100 + StoneType::GREEN->id());
  EXPECT_EQ(counter.getKey(StoneType::GREEN, nullptr, 2, false), counter.getKey(StoneType::GREEN, StoneEffect::NONE, 2, false));
  EXPECT_EQ(counter.getKey(StoneType::GREEN, StoneEffect::NONE, 1, true),
            counter.getKey(StoneType::GREEN, StoneEffect::NONE, 1, false) + 100);
  struct Case {
    const StoneEffect* effect;
    const StoneType* countedAs;
  };
  // SUPER, SWIPE and ICE_CREAM replace the colour in the key, so a red and a blue stone with the
  // same one share a tally. BOMB keeps its colour and is here for contrast.
  for (const Case& c : {Case{StoneEffect::SUPER, StoneType::SUPER}, Case{StoneEffect::SWIPE, StoneType::SWIPE},
                        Case{StoneEffect::ICE_CREAM, StoneType::ICE_CREAM}, Case{StoneEffect::BOMB, StoneType::RED}}) {
    EXPECT_EQ(counter.getKey(StoneType::RED, c.effect, 1, false), c.effect->id() * 100 + c.countedAs->id() + 10000)
        << c.effect->name();
  }
}

TEST(StoneCounter, UpdateCountsEveryStoneOfTheWholeTable) {
  TestTable table(4, 3);
  table.put(0, 0, StoneType::RED);
  table.put(3, 2, StoneType::RED);
  table.put(1, 1, StoneType::RED)->mark = true;
  table.put(2, 1, StoneType::BLUE, StoneEffect::SUPER);
  table.put(2, 2, StoneType::GREEN);
  table.getCell(2, 2)->isNull = true;

  StoneCounter counter;
  counter.fieldTable(&table);
  counter.update();
  EXPECT_EQ(counter.stoneNumById(StoneType::RED, StoneEffect::NONE, 1, false), 2);
  EXPECT_EQ(counter.stoneNumById(StoneType::RED, StoneEffect::NONE, 1, true), 1);
  // The super stone was put down as BLUE, yet asking for PINK finds it, because the colour drops
  // out of the key.
  EXPECT_EQ(counter.stoneNumById(StoneType::PINK, StoneEffect::SUPER, 1, false), 1);
  EXPECT_EQ(counter.stoneNumById(StoneType::GREEN, StoneEffect::NONE, 1, false), 0) << "null cells are skipped";

  // A recount starts afresh.
  table.getCell(0, 0)->putStone(nullptr);
  // Without a reset, the 2 from the first pass would stay and the remaining stone would make it 3.
  counter.update();
  EXPECT_EQ(counter.stoneNumById(StoneType::RED, StoneEffect::NONE, 1, false), 1);
}

TEST(StoneCounter, IncreaseAndDecrease) {
  TestTable table(2, 1);
  auto* stone = table.put(0, 0, StoneType::YELLOW);
  StoneCounter counter;

  // This kind has no tally yet, and a first decrease leaves 0 rather than -1. From there +1 +1 -1
  // gives 1, and two more decreases give -1.
  counter.decreaseStoneCounter(*stone);
  EXPECT_EQ(counter.stoneNumById(StoneType::YELLOW, StoneEffect::NONE, 1, false), 0) << "never below 0 on first sight";
  counter.increaseStoneCounter(*stone);
  counter.increaseStoneCounter(*stone);
  counter.decreaseStoneCounter(*stone);
  EXPECT_EQ(counter.stoneNumById(StoneType::YELLOW, StoneEffect::NONE, 1, false), 1);
  counter.decreaseStoneCounter(*stone);
  counter.decreaseStoneCounter(*stone);
  EXPECT_EQ(counter.stoneNumById(StoneType::YELLOW, StoneEffect::NONE, 1, false), -1) << "unpaired calls go below";

  // A kind change: decrease before, increase after.
  counter.decreaseStoneCounter(*stone);
  // The tally is found from the stone's current values. Changed before the decrease, the level 2
  // tally would be lowered and level 1 would keep a stone that is gone.
  stone->setLevel(2);
  counter.increaseStoneCounter(*stone);
  EXPECT_EQ(counter.stoneNumById(StoneType::YELLOW, StoneEffect::NONE, 2, false), 1);
}

// More kinds than the counter first has room for: each keeps its own count
// as the room grows.
TEST(StoneCounter, ManyKindsKeepTheirCounts) {
  TestTable table(1, 1);
  auto* stone = table.put(0, 0, StoneType::BLUE);
  StoneCounter counter;
  constexpr int LEVELS = 300;
  for (int level = 1; level <= LEVELS; ++level) {
    stone->setLevel(level);
    // Level 7 gets three increases and expects 3. Level 8 gets none, then one decrease on a kind
    // not met before, which leaves it at 0.
    for (int i = 0; i < level % 4; ++i) counter.increaseStoneCounter(*stone);
    if (level % 4 == 0) counter.decreaseStoneCounter(*stone);
  }
  for (int level = 1; level <= LEVELS; ++level)
    ASSERT_EQ(counter.stoneNumById(StoneType::BLUE, StoneEffect::NONE, level, false), level % 4) << level;
  EXPECT_EQ(counter.stoneNumById(StoneType::BLUE, StoneEffect::NONE, LEVELS + 1, false), 0);
}

TEST(StoneCounter, TheInjectorHandsItTheFieldTable) {
  auto table = std::make_shared<vantrel::game::FieldTable>();
  inject::Injector injector;
  injector.map<vantrel::game::FieldTable>().toValue(foundation::Value(table));
  auto counter = injector.instantiateUnmapped<StoneCounter>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->fieldTable(), table.get());
  counter->update();
  EXPECT_EQ(counter->stoneNumById(StoneType::RANDOM, StoneEffect::NONE, 1, false), 81) << "a fresh 9 x 9 table";
  injector.teardown();
  table->dispose();
}
