/*
 * Drives FieldTable::setLevel with small lists of cell records on a 3x3 board and reads back the
 * cells, playable area, rune exits, generator and log. The level keys go to a test parser that is
 * put into the table's static parser map once and then shared by the tests, so what it recorded is
 * cleared before a test starts. SetLevel points the global log sink at its own member, which is
 * why TearDown must detach it again. In a board string the column is x and the row is y.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Cc.h"
#include "foundation/ILogSink.h"
#include "foundation/MemoryLog.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/StoneCounter.h"
#include "vantrel/game/generators/IGeneratorContainer.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/stonesComponents/DropData.h"
#include "vantrel/game/tableParsers/ITableParser.h"
#include "vantrel/support/BoardFixture.h"

namespace {

using foundation::Value;
using vantrel::dataSourcesObjs::FieldCellDataSource;
using vantrel::game::FieldTable;
using vantrel::game::GameCell;
using vantrel::game::GameStone;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;

// Level-cell keys of the tests' own, so that the game's parsers never meet
// them: each sets one thing the table reads back.
class FixtureParser : public vantrel::game::tableParsers::ITableParser {
 public:
  void parse(FieldTable*, GameStone* stone, GameCell* cell, const std::string& key, const Value& value,
             const Value&) override {
    if (key == "fixtureIce") cell->iceLevel = value.toInt();
    if (key == "fixtureNull") cell->isNull = true;
    if (key == "fixtureRune") cell->isRuneEscape = true;
    if (key == "fixtureDrop")
      cell->dropData =
          std::make_shared<vantrel::game::stonesComponents::DropData>(vantrel::game::CellDropArrowType::REGULAR, nullptr);
    if (key == "fixtureBlue") cell->putStone(std::make_shared<GameStone>(StoneType::BLUE, cell->posX(), cell->posY()));
    // A prefix test: fixtureSeen and fixtureSeenAgain both land here, as one map cannot carry the
    // same key twice. A missing stone is recorded as a null pointer, so the number of looks still
    // adds up.
    if (key.rfind("fixtureSeen", 0) == 0) seen.push_back(stone ? stone->getStoneType() : nullptr);
  }
  std::vector<const StoneType*> seen;
};

struct Registered {
  Registered() {
    for (const char* key : {"fixtureIce", "fixtureNull", "fixtureRune", "fixtureDrop", "fixtureBlue", "fixtureSeen", "fixtureSeenAgain"})
      FieldTable::configParsers()[key] = parser;
  }
  std::shared_ptr<FixtureParser> parser = std::make_shared<FixtureParser>();
};

// The local static registers the keys once, on first use, and later calls return the same parser.
// SetUp calls it, so the keys are known before a test body runs setLevel.
FixtureParser& parser() {
  static Registered registered;
  return *registered.parser;
}

class Generator : public vantrel::game::generators::IGeneratorContainer {
 public:
  void decreaseAvailableCounters(GameStone* stone) override { taken.push_back(stone); }
  std::vector<GameStone*> taken;
};

// Keeps the argument list of each log call as one entry, so a test can tell the number of calls
// from the number of values in a call.
class Lines : public foundation::ILogSink {
 public:
  void handleCcLog(std::optional<std::string_view>, const foundation::ValueArray& values) override {
    calls.push_back(values);
  }
  std::string getLogContent() override { return {}; }
  std::optional<std::vector<std::uint8_t>> getZippedLogs(bool, bool) override { return std::nullopt; }
  std::vector<foundation::ValueArray> calls;
};

class SetLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    parser().seen.clear();
    Cc::setLogSink(&log);
  }
  void TearDown() override { Cc::setLogSink(nullptr); }

  static FieldTable::RecordList records(std::initializer_list<std::tuple<int, int, Value>> items) {
    FieldTable::RecordList out;
    for (const auto& [x, y, cfg] : items) out.push_back(std::make_shared<FieldCellDataSource>(x, y, cfg));
    return out;
  }

  std::shared_ptr<FieldTable> table = fixture::board({
      "RGB",
      "GBR",
      "BRG",
  });
  Lines log;
};

TEST_F(SetLevel, AppliesKnownKeysLogsUnknownOnesAndSkipsRecordsOffTheTable) {
  // x runs from 0 to 2 here, so -1 and 3 are off the table. The unknown key stands before
  // fixtureIce and must not stop it. One applied cell gives [1:1] to [2:2], as the area's end is
  // exclusive.
  auto list = records({
      {-1, 0, Value::map({{"fixtureIce", 7}})},
      {3, 1, Value::map({{"fixtureIce", 7}})},
      {1, 1, Value::map({{"bogus", 3}, {"fixtureIce", 2}})},
  });
  table->setLevel(&list, nullptr, true);
  EXPECT_EQ(table->getCell(1, 1)->iceLevel, 2);
  for (int x = 0; x < 3; ++x) EXPECT_EQ(table->getCell(x, 0)->iceLevel, 0);
  ASSERT_EQ(log.calls.size(), 1u);
  ASSERT_EQ(log.calls[0].size(), 1u);  // one value: the four-element list
  EXPECT_TRUE(log.calls[0][0].deepEquals(Value::array({"[ERROR] unknown key:", "bogus", "value:", 3})));
  EXPECT_EQ(table->playableArea()->toString(), "Area: [1:1] to [2:2]");
  EXPECT_TRUE(table->saveColor());
}

TEST_F(SetLevel, PlayableAreaHoldsRealCellsAndNullCellsWithDropArrows) {
  // 0,0 is a hole without an arrow and is left out. 2,0 and 1,2 give x from 1 to 2 and y from 0 to
  // 2, hence [1:0] to [3:3]. Cells without a record do not widen the area.
  auto list = records({
      {0, 0, Value::map({{"fixtureNull", 1}})},
      {2, 0, Value::map({{"fixtureNull", 1}, {"fixtureDrop", 1}})},
      {1, 2, Value::map({{"fixtureNull", 1}, {"fixtureDrop", 1}})},
  });
  table->setLevel(&list, nullptr, false);
  EXPECT_EQ(table->playableArea()->toString(), "Area: [1:0] to [3:3]");

  auto onlyHoles = records({{0, 0, Value::map({{"fixtureNull", 1}})}, {9, 9, Value::map()}});
  table->setLevel(&onlyHoles, nullptr, false);
  EXPECT_EQ(table->playableArea()->toString(), "Area: [0:0] to [0:0]");

  // No records: the playable area stays as it was.
  table->setLevel(nullptr, nullptr, false);
  EXPECT_EQ(table->playableArea()->toString(), "Area: [0:0] to [0:0]");
}

TEST_F(SetLevel, RuneExitsInTheOrderMetAndGeneratorTakesEachStone) {
  // A walk by columns would meet 0,2 first; 2,1 leads because records are taken in list order. The
  // generator gets three stones for three records, not nine for the board.
  auto list = records({
      {2, 1, Value::map({{"fixtureRune", 1}})},
      {0, 2, Value::map({{"fixtureRune", 1}})},
      {1, 0, Value::map()},
  });
  auto counter = std::make_shared<vantrel::game::StoneCounter>();
  counter->fieldTable(table.get());
  table->stoneCounter(counter);
  Generator generator;
  table->setLevel(&list, &generator, false);
  EXPECT_EQ(fixture::positions(table->runeEscapeCells()), "2,1 0,2");
  ASSERT_EQ(generator.taken.size(), 3u);
  EXPECT_EQ(generator.taken[0], table->getStone(2, 1).get());
  EXPECT_EQ(table->generator(), &generator);
  // Recounted once a generator is there.
  EXPECT_EQ(counter->stoneNumById(StoneType::RED, StoneEffect::NONE, 1, false), 3);
}

TEST_F(SetLevel, KeysSeeTheStoneAnEarlierKeyPut) {
  // 0,0 starts red. The stone must be read from the cell again for each key, or the second look
  // would still see red.
  auto list = records({{0, 0, Value::map({{"fixtureSeen", 1}, {"fixtureBlue", 1}, {"fixtureSeenAgain", 1}})}});
  table->setLevel(&list, nullptr, false);
  ASSERT_EQ(parser().seen.size(), 2u);
  EXPECT_EQ(parser().seen[0], StoneType::RED);
  EXPECT_EQ(parser().seen[1], StoneType::BLUE);
}

TEST_F(SetLevel, EditorWithoutStoneStartsFromAFreshEmptyCell) {
  auto list = records({{1, 1, Value::map({{"withoutStone", true}, {"fixtureIce", 1}})}});
  // Only the address of this cell is used after setLevel, since another cell takes its place. The
  // mirror flag must not carry over.
  GameCell* before = table->getCell(1, 1);
  before->mirror = true;
  table->setLevel(&list, nullptr, false, true);
  GameCell* after = table->getCell(1, 1);
  EXPECT_NE(after, before);
  EXPECT_FALSE(after->mirror);
  EXPECT_EQ(after->iceLevel, 1);
  EXPECT_FALSE(after->getStone());

  // Outside the editor the key is only a key.
  auto again = records({{0, 0, Value::map({{"withoutStone", true}})}});
  GameCell* kept = table->getCell(0, 0);
  table->setLevel(&again, nullptr, false, false);
  EXPECT_EQ(table->getCell(0, 0), kept);
}

}  // namespace
