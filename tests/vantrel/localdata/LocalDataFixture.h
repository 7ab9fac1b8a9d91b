/*
 * Sets up the local player data over an empty folder and a fixed clock, and reads the saved files
 * back to compare them with memory. LocalStore puts the process-wide state in place before it
 * fetches the singletons, and takes it down again after each test. A saved file is 32 characters
 * of check value followed by JSON, and the player is split over two of them, one for the data and
 * one for the levels. openAfterWin() stands apart from the fixture and replays what a win does to
 * the level and location records.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <string>

#include "foundation/MemoryLog.h"
#include "foundation/misc/JsonCodec.h"
#include "host/system/BuiltinResources.h"
#include "host/system/Clock.h"
#include "host/system/FileLayer.h"
#include "support/DataFolderFixture.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/LocalDataHelper.h"
#include "vantrel/domain/LocalDataProcessor.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/LocalUserLevelsProcessor.h"
#include "vantrel/domain/LocalUserLocationsProcessor.h"
#include "vantrel/domain/M3LocalSyncProcessor.h"
#include "vantrel/domain/M3LocalUserDataProcessor.h"
#include "vantrel/domain/M3LocalUserProcessor.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/location/LocationManager.h"

namespace localdata {

// What a won level opens on the device, in the order the level calls apply
// it: the next level, the bonus location at its star threshold, and at a
// location's last level its completion and the next location.
inline void openAfterWin(vantrel::domain::LocalUserLevelsProcessor& levels,
                         vantrel::domain::LocalUserLocationsProcessor& locations, int lv) {
  // The game configuration must hold a location for lv, since the result is used at once.
  const auto location = vantrel::location::LocationManager::getLocationFromLevel(lv);
  const bool bonus = location->isBonus();
  // A bonus location's last level has no successor to open. An ordinary last level does have one:
  // in a map where location 1 ends at level 3, winning it opens level 4 of the next location.
  if (!(bonus && lv == location->levelEnd)) levels.openNextLevel(lv).set("needSync", true);
  if (!bonus) {
    foundation::Value opened = locations.tryOpenBonusLocation(location->location);
    // The result is a map just when this call opened the location, so repeated wins don't create
    // the first bonus level again. It shares its data with the stored record, so set() here marks
    // the record itself for the next sync.
    if (opened.isMap()) {
      opened.set("needSync", true);
      const auto bonusConfig = vantrel::location::LocationManager::getLocationById(opened["location"].toInt());
      levels.createLevel(bonusConfig->levelBegin).set("needSync", true);
    }
  }
  if (lv == location->levelEnd) {
    locations.completeLocation(location->location).set("needSync", true);
    if (!bonus) locations.openNextLocation(location->location).set("needSync", true);
  }
}

using foundation::Value;
using vantrel::domain::LocalDataHelper;
using vantrel::domain::LocalDataProcessor;
using vantrel::domain::M3LocalUserDataProcessor;

// 2026-12-30 10:00:00 UTC.
constexpr double NOW_MS = 1798624800000.0;

inline Value json(const std::string& text) { return vantrel::misc::JsonCodec::jsonDecode(text); }

// A store over an empty data folder, with the saved replies on (mode "qa",
// plain file names), a fake clock, UTC dates and the demo pack's packaged
// copies.
class LocalStore : public testsupport::DataFolderTest {
 protected:
  // Time zone, clock, resource folder and mode come before LocalData::init() and the getInstance()
  // calls, so what those read while being created is already the test's. tzset() makes the C
  // library take up the changed TZ.
  void SetUp() override {
    DataFolderTest::SetUp();
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    clock.wallMs = NOW_MS;
    clock.elapsedMs = 1000;
    host::system::Clock::setFake(&clock);
    host::system::BuiltinResources::setFolder(M3_TEST_CONTENT_DIR);
    LocalDataHelper::resetPath();
    LocalDataHelper::mode = "qa";
    LocalDataProcessor::enabled = true;
    vantrel::domain::LocalData::init("app");
    repository = vantrel::domain::M3Repository::getInstance();
    store = M3LocalUserDataProcessor::getInstance();
  }
  // The singletons go while the fake clock, the mode and the paths still stand. The location list
  // and the application configuration are reset as well, so one test's map doesn't reach the next.
  void TearDown() override {
    vantrel::location::LocationManager::setLocations({});
    vantrel::ApplicationConfig::getInstance()->init(Value::map({}));
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    LocalDataProcessor::enabled = false;
    LocalDataHelper::mode = "";
    LocalDataHelper::resetPath();
    host::system::BuiltinResources::setFolder("");
    // The clock is a member of this fixture, so the global pointer to it must be dropped before
    // the object dies.
    host::system::Clock::setFake(nullptr);
    DataFolderTest::TearDown();
  }
  // Replaces the whole application configuration, not just this key. TearDown() empties it again.
  static void setMobile(bool mobile) {
    vantrel::ApplicationConfig::getInstance()->init(Value::map({{"mobile", mobile}}));
  }

  // A user reply: 10 coins, 3 of 5 lives, two boosters, location 1 and
  // two level records.
  static Value userReply() {
    // "paw" is text on purpose, so the tests see stored text counted as a number.
    return json(R"({"response":{"id":7,"currency":{"coins":10,"gems":2},
      "lives":{"lives":3,"maxLives":5,"livesReserved":0,"livesRestored":0,"unlimitedLifeExpirationTime":0},
      "boosters":{"wand":2,"paw":"2","move":0},"counters":{"loginSeries":1,"loginBonus":true},
      "dailyBonus":{"current":1},"lastLogin":100,"nickname":"keep",
      "locations":[{"location":1,"opened":true,"completed":false}],
      "levels":[{"level":1,"completed":1,"scores":500,"star":2,"loseStreak":0,"attempts":1},
                {"level":2,"completed":0,"scores":0,"star":0,"loseStreak":1,"attempts":1}]}})");
  }

  std::string path(const std::string& command) const {
    return LocalDataHelper::filePath(command, LocalDataProcessor::DOMAIN_COMMANDS);
  }
  // The file's check value holds and its JSON reads as a map.
  Value verifiedFile(const std::string& command) const {
    // Gives an empty Value for a missing file, a short one or a wrong check value, so callers test
    // isMap().
    const auto content = host::system::FileLayer::read(path(command));
    // substr(32) throws on a shorter string, hence the length check first.
    if (!content || content->size() < 32) return Value();
    const std::string json = content->substr(32);
    if (LocalDataProcessor::calcKey(json) != content->substr(0, 32)) return Value();
    return LocalDataProcessor::jsonToDictionary(json);
  }
  // The player's data as it stands on disk, both files verified.
  void expectOnDisk(const Value& user) const {
    // An ASSERT here ends just this helper, and the calling test runs on.
    const Value data = verifiedFile("user.get#data");
    const Value levels = verifiedFile("user.get#levels");
    ASSERT_TRUE(data.isMap());
    ASSERT_TRUE(levels.isMap());
    EXPECT_FALSE(data.has("levels"));
    Value expected = Value::map();
    // The user in memory keeps its level list, which the data file leaves out, so the expected map
    // is built without it.
    for (const auto& [key, value] : user.asMap())
      if (key != "levels") expected.set(key, value);
    EXPECT_EQ(vantrel::misc::JsonCodec::jsonEncode(data), vantrel::misc::JsonCodec::jsonEncode(expected));
    EXPECT_EQ(vantrel::misc::JsonCodec::jsonEncode(levels["levels"]),
              vantrel::misc::JsonCodec::jsonEncode(store->levelsArr));
  }
  // The log is shared by the whole process. A mark taken before the action keeps logged() from
  // finding lines of earlier steps.
  static std::size_t logMark() { return foundation::MemoryLog::instance().lines().size(); }
  static bool logged(const std::string& text, std::size_t from) {
    const auto& lines = foundation::MemoryLog::instance().lines();
    for (std::size_t i = from; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return true;
    return false;
  }

  host::system::FakeClock clock;
  // Both pointers belong to the singleton manager. After destroyAllSingletons() they dangle, so a
  // test that plays a restart must fetch the store again before using it.
  vantrel::domain::M3Repository* repository = nullptr;
  M3LocalUserDataProcessor* store = nullptr;
};

}  // namespace localdata
