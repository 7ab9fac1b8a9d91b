/*
 * Feeds cell records with wrongly typed, broken or unknown values through the fixture's `apply`
 * and checks that set-up survives them. One test only asks that nothing throws, that the cell is
 * still there and that something was logged. The other pins the values such keys fall back to and
 * how many errors they log.
 */
#include <gtest/gtest.h>

#include "tests/vantrel/components/LogCapture.h"
#include "tests/vantrel/parsers/ParsersFixture.h"
#include "vantrel/game/StoneType.h"

using namespace vantrel::game;

// Level files come from outside: no value of any kind may crash or throw
// out of setting up a cell, and the cell's other keys still apply.
TEST_F(ParsersTest, MalformedValuesNeverCrashTheSetUp) {
  generator.patterns[1] = StoneType::BLUE;
  const char* cases[] = {
      R"({"ice": {}, "puddle": [1], "clinchId": "abc", "roadType": 1e999, "borderType": -1e999})",
      R"({"mark": "yes", "allowedMove": 3, "mirror": [], "conveyorEmpty": {}, "platformEmpty": "true"})",
      R"({"poster": 5, "cellColor": {}, "direction": [], "dropArrow": {}, "dropArrow": [1, 2]})",
      R"({"poster": "poster6x3", "poster": null, "dropArrow": null, "cellColor": null})",
      R"({"chestData": "{broken", "motionData": [1], "climbData": 42, "columnData": true})",
      R"({"chestData": "{\"counts\": 1-2}", "platformData": "[]", "conveyorData": "null"})",
      R"({"swapblocksData": {"swapblocks": [1, null, {"conformation": [7]}]}, "flowerColorsData": "x"})",
      R"({"platformTriggerData": {"stoneTypes": "red"}, "motionData": {"road": [1, {"x": "a"}]}})",
      R"({"chest": "x", "lock": {}, "horn": -5, "glass": 1e999, "effect_bomb": {}, "effect_key": null})",
      R"({"red": [], "pattern": "x"})",
      R"({"pattern": {}, "blue": 0})",
      R"({"teleportIn": 1e999, "teleportOut": "-3", "isNull": "1", "runeEscape": [], "ghostSpawn": true})",
      R"({"unused": {}, "netLevel": 1, "ink": "many", "inkElementLevel": [], "sandLevel": "2", "amberLevel": null})",
      R"({"": 1, "\u0000": 2, "effect_none": 1, "regular_any": 0, "empty_column": 1, "craft_destroyed": 1})",
  };
  for (const char* cfg : cases) {
    // One capture spans all four flag combinations, so the check below needs a single line from
    // any of them.
    LogCapture log;
    for (bool saveColor : {false, true}) {
      for (bool withGenerator : {false, true}) {
        // `apply` also decodes the text, so an exception from the decoder fails here too.
        EXPECT_NO_THROW(apply(cfg, saveColor, withGenerator)) << cfg;
        EXPECT_NE(table.getCell(1, 1), nullptr);
      }
    }
    EXPECT_FALSE(log.lines.empty()) << cfg;
  }
}

TEST_F(ParsersTest, MalformedValuesReadAsDefaults) {
  LogCapture log;
  GameCell* cell = apply(R"({"ice": "abc", "puddle": "2", "mark": "yes", "isNull": "1", "chest": {}})");
  EXPECT_EQ(cell->iceLevel, 0);
  EXPECT_EQ(cell->puddleLevel, 2);  // a text holding a number is that number
  EXPECT_TRUE(cell->isNull);
  EXPECT_EQ(cell->getStone()->getStoneType(), StoneType::CHEST);
  EXPECT_EQ(cell->getStone()->internalLevel(), 0);
  // `puddle` and `isNull` hold numbers as text and convert without an error.
  EXPECT_EQ(log.count("[ERROR] invalid value:"), 3);  // ice, mark, chest
}
