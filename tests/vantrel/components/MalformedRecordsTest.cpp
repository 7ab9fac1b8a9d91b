/*
 * Feeds the component records maps with values of the wrong kind and checks that the constructor
 * does not throw, that an error line is logged and that the field falls back to its default. The
 * table test runs many maps through builders from make and asks for at least one error each; the
 * other two look at exact values and line counts. A LogCapture has to be alive before a record is
 * built, or its lines are missed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/misc/JsonCodec.h"
#include "tests/vantrel/components/LogCapture.h"
#include "vantrel/game/stonesComponents/ChestData.h"
#include "vantrel/game/stonesComponents/ChestDataItem.h"
#include "vantrel/game/stonesComponents/ClimbData.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/stonesComponents/ConveyorData.h"
#include "vantrel/game/stonesComponents/FlowerColorsData.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/game/stonesComponents/StartBoosterData.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"
#include "vantrel/game/stonesComponents/SwapblockDataContainer.h"

using namespace vantrel::game::stonesComponents;
using foundation::Value;

namespace {

// Gives constructors of unrelated classes one signature, so that they fit in one table. The record
// lives and dies inside the call, and what its constructor throws reaches the caller's
// EXPECT_NO_THROW.
template <class T>
std::function<void(const Value&)> make() {
  return [](const Value& data) { T record(data); };
}

}  // namespace

// Level files come from outside: every wrong kind is logged and read as its
// default, never thrown out of the record.
TEST(MalformedRecords, AreLoggedAndNeverThrow) {
  // The record text only labels a failure; build picks the class. Wrong kinds appear as whole
  // fields and as list elements, and 1e999 is a number beyond the range of a double.
  const struct { const char* record; std::function<void(const Value&)> build; const char* map; } cases[] = {
      {"chest", make<ChestData>(), R"({"counts": 5, "chance": {"red": 1}})"},
      {"chest", make<ChestData>(), R"({"counts": {"red": [1]}, "chance": "x", "levels": 3})"},
      {"chest", make<ChestData>(), R"({"items": {"key": "red"}, "levelCount": "many"})"},
      {"chest", make<ChestData>(), R"({"items": [null, "x", 3], "flowerRandom": "yes"})"},
      {"chest item", make<ChestDataItem>(), R"({"key": {"a": 1}, "chance": [], "count": "1e999"})"},
      {"climb", make<ClimbData>(), R"({"type": {}, "visible": 2, "area": 7})"},
      {"climb", make<ClimbData>(), R"({"area": [1, "x", null, [2, 3]]})"},
      {"column", make<ColumnData>(), R"({"color": "red", "type": [1], "area": {"x": 1, "y": 1}})"},
      {"flower", make<FlowerColorsData>(), R"({"id": [], "stoneTypes": "red"})"},
      {"motion", make<MotionData>(), R"({"motionType": "fast", "road": [{"x": 1}, 4], "subTypes": "1,2"})"},
      {"motion", make<MotionData>(), R"({"portalPivot": {"name": "LEFT"}, "subTypes": [{}, "a"]})"},
      {"conveyor", make<ConveyorData>(), R"({"speed": {}, "path": "0,0", "portals": [1, null]})"},
      {"platform", make<PlatformData>(), R"({"period": "3", "backwardPeriod": 2.5, "union": 1})"},
      {"platform", make<PlatformData>(), R"({"period": [true, "x", {}], "glowed": "true"})"},
      {"platform", make<PlatformData>(), R"({"period": 1e999, "speed": -1e999})"},
      {"trigger", make<PlatformTriggerData>(), R"({"stoneTypes": [1, "red", null], "cycles": []})"},
      {"trigger", make<PlatformTriggerData>(), R"({"stoneTypes": {"stoneType": "red"}})"},
      {"swap block", make<SwapblockData>(), R"({"conformation": ["NOWHERE", 3, null], "period": 2})"},
      {"swap block", make<SwapblockData>(), R"({"conformation": "LEFT", "backwardPeriod": {}})"},
      {"swap blocks", make<SwapblockDataContainer>(), R"({"swapblocks": {"movable": true}})"},
      {"swap blocks", make<SwapblockDataContainer>(), R"({"swapblocks": [null, 1, []]})"},
      {"start booster", make<StartBoosterData>(), R"({"type": [1], "count": "x", "spawnArea": [1, {"x": 1}]})"},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case, so that an error logged by an earlier one cannot satisfy the
    // count below.
    LogCapture log;
    const Value data = vantrel::misc::JsonCodec::jsonDecode(c.map);
    // Guards the table itself: text that does not decode to a map would test something other than
    // a bad field.
    ASSERT_TRUE(data.isMap()) << c.map;
    EXPECT_NO_THROW(c.build(data)) << c.record << " " << c.map;
    // At least one, not exactly one, since a map may hold several wrong values, as the climb case
    // with bad "type", "visible" and "area" does.
    EXPECT_GE(log.count("[ERROR] invalid value:"), 1) << c.record << " " << c.map;
  }
}

TEST(MalformedRecords, WrongKindsReadAsDefaults) {
  LogCapture log;
  PlatformData platform(vantrel::misc::JsonCodec::jsonDecode(R"({"period": "3", "backwardPeriod": 2.5})"));
  // A period given as the text "3" is refused and becomes the default 1, while the climb's type
  // below accepts the text "2". Whether text counts as a number depends on the field.
  EXPECT_EQ(platform.period, std::vector<int>{1});
  EXPECT_TRUE(platform.backwardPeriod.empty());
  ClimbData climb(vantrel::misc::JsonCodec::jsonDecode(R"({"type": "2", "area": [{"x": 1, "y": 1}, 5]})"));
  EXPECT_EQ(climb.type, 2);  // a text holding a number is that number
  // The 5 is dropped from the area and the good point before it stays.
  EXPECT_EQ(climb.area.size(), 1u);
  SwapblockData block(vantrel::misc::JsonCodec::jsonDecode(R"({"conformation": ["RIGHT", "NOWHERE"]})"));
  EXPECT_EQ(block.getConformationList(), std::vector<std::string>{"RIGHT"});
  // One line each for "period", "backwardPeriod", the 5 in "area" and "NOWHERE". The climb's type
  // adds none, so a number in text is not an error there.
  EXPECT_EQ(log.count("[ERROR] invalid value:"), 4);
}

// Borderline values that must stay silent: a levelCount in text, a backwardPeriod of 0, a null
// motionType and an empty road.
TEST(MalformedRecords, WellFormedMapsLogNothing) {
  LogCapture log;
  ChestData chest(vantrel::misc::JsonCodec::jsonDecode(R"({"counts": {"red": 1}, "chance": {"red": 50}, "levelCount": "3"})"));
  PlatformData platform(vantrel::misc::JsonCodec::jsonDecode(R"({"period": [1, 2], "backwardPeriod": 0, "glowed": false})"));
  MotionData motion(vantrel::misc::JsonCodec::jsonDecode(R"({"motionType": null, "road": []})"));
  // Looks for any line at all, not just errors.
  EXPECT_TRUE(log.lines.empty());
}
