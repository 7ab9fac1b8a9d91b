/*
 * Checks the static location table, the factory that describes groups of locations, and the demo
 * game's own location data. Records are parsed from JSON into LocationManager, and the factory
 * then derives titles, bundle paths, cached configurations and lock counts from them. The tests
 * share process-wide state such as the table, singletons, registered asset libraries, texts and
 * the log sink, so the fixture clears or restores it around each one. The last test reads the real
 * demo configuration and looks for a source file per level.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/Cc.h"
#include "foundation/MemoryLog.h"
#include "foundation/errors/Error.h"
#include "foundation/misc/JsonCodec.h"
#include "support/DataFolderFixture.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/location/LocationConfiguration.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/location/LocationPartData.h"
#include "vantrel/location/factory/LocationFactory.h"
#include "vantrel/resources/T.h"
#include "vantrel/social/PostingTranslation.h"

using foundation::Value;
using vantrel::domain::LocationData;
using vantrel::location::LocationConfiguration;
using vantrel::location::LocationManager;
using vantrel::location::factory::LocationFactory;

namespace {

Value json(const std::string& text) { return vantrel::misc::JsonCodec::jsonDecode(text); }

// Keeps the order of the list, so comparing the result also checks the sorting.
std::vector<int> ids(const LocationManager::LocationList& list) {
  std::vector<int> out;
  for (const auto& data : list) out.push_back(data->location);
  return out;
}

class LocationRecords : public testsupport::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // Messages go to the fixture's own log, so a test sees no output from earlier ones.
    Cc::setLogSink(&log);
    LocationManager::setLocations({});
  }
  void TearDown() override {
    LocationManager::setLocations({});
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    vantrel::loader::AssetManager::reset();
    vantrel::resources::T::clear();
    // Hands logging back to the shared log before the fixture, and with it the member log, is
    // destroyed.
    Cc::setLogSink(&foundation::MemoryLog::instance());
    DataFolderTest::TearDown();
  }

 public:
  // Public because the checks below reach it through a reference to this base class, which
  // protected access would not allow from the derived test class.
  foundation::MemoryLog log;
};

// Main locations 1 (1-10) and 3 (21-30, listed out of order), 2 (11-20) not
// in this build, the bonus location 1001 of location 1.
constexpr const char* kLocations = R"([
  {"location":3,"levelBegin":21,"levelEnd":30,"exist":true},
  {"location":1,"levelBegin":1,"levelEnd":10,"exist":true,"bonusLocation":1001},
  {"location":2,"levelBegin":11,"levelEnd":20},
  {"location":1001,"levelBegin":100001,"levelEnd":100005,"exist":true,"isBonus":true}])";

TEST_F(LocationRecords, TheTableAnswersEveryQuestionOfTheMap) {
  struct Case {
    const char* name;
    const char* locations;
    std::function<void(LocationRecords&)> check;
  };
  const std::vector<Case> cases = {
      {"sorted lists hold the existing records by id", kLocations,
       [](LocationRecords&) {
         // Location 2 has no exist flag and is left out, 1001 goes to the bonus list, and 3 moves
         // behind 1 although it comes first in the data.
         EXPECT_EQ(ids(LocationManager::sortLocation()), (std::vector<int>{1, 3}));
         EXPECT_EQ(ids(LocationManager::sortBonusLocation()), (std::vector<int>{1001}));
         EXPECT_EQ(LocationManager::getAllLocationData().size(), 4u);
         // This is the last entry of the main list; the bonus location has a higher id but does
         // not count.
         EXPECT_EQ(LocationManager::getLastExistingLocation()->location, 3);
         EXPECT_TRUE(LocationManager::isBonusLocation(1001));
         EXPECT_FALSE(LocationManager::isBonusLocation(1));
       }},
      {"a later entry of an id wins",
       R"([{"location":1,"levelBegin":1,"levelEnd":10,"exist":true},{"location":1,"levelBegin":1,"levelEnd":12,"exist":true}])",
       [](LocationRecords&) {
         EXPECT_EQ(LocationManager::getLocationById(1)->levelEnd, 12);
         EXPECT_EQ(ids(LocationManager::sortLocation()), (std::vector<int>{1}));
       }},
      {"a record that does not exist is found but never listed", kLocations,
       [](LocationRecords&) {
         // Lookups by id and by level both reach the record, so a caller that needs a playable
         // location has to ask isLocationExist as well.
         EXPECT_EQ(LocationManager::getLocationById(2)->levelBegin, 11);
         EXPECT_EQ(LocationManager::getLocationFromLevel(15)->location, 2);
         EXPECT_FALSE(LocationManager::isLocationExist(2));
         EXPECT_TRUE(LocationManager::isLocationExist(3));
       }},
      {"a level beyond every location falls back to location 1", kLocations,
       [](LocationRecords&) {
         EXPECT_EQ(LocationManager::getLocationFromLevel(31)->location, 1);
         // Passing true switches the fallback off, so the caller gets null and must check for it.
         // Level 31 lies just past the last main range of 21 to 30, and level 0 before the first.
         EXPECT_EQ(LocationManager::getLocationFromLevel(31, true), nullptr);
         EXPECT_EQ(LocationManager::getLocationFromLevel(0, true), nullptr);
       }},
      {"a bonus level belongs to its bonus location", kLocations,
       [](LocationRecords&) {
         EXPECT_EQ(LocationManager::getLocationFromLevel(100003)->location, 1001);
         // The bonus entry does not name its parent; the link comes from the bonusLocation field
         // of location 1.
         EXPECT_EQ(LocationManager::getLocationById(1001)->parentLocation(), 1);
       }},
      {"an empty main list has no last location",
       R"([{"location":1001,"levelBegin":100001,"levelEnd":100005,"exist":true,"isBonus":true}])",
       [](LocationRecords&) {
         EXPECT_TRUE(LocationManager::sortLocation().empty());
         EXPECT_EQ(LocationManager::getLastExistingLocation(), nullptr);
       }},
      {"an entry that is not a map is logged and stored as the empty record at id 0",
       R"([7,{"location":1,"levelBegin":1,"levelEnd":10,"exist":true}])",
       [](LocationRecords& t) {
         // The entry 7 has no id of its own and ends up under 0, while the valid entry after it is
         // still read.
         const auto empty = LocationManager::getAllLocationData().at(0);
         EXPECT_EQ(empty->levelEnd, 0);
         EXPECT_FALSE(empty->exist());
         EXPECT_EQ(ids(LocationManager::sortLocation()), (std::vector<int>{1}));
         EXPECT_THAT(t.log.content(), ::testing::HasSubstr("Location record is not a map: 7"));
       }},
      {"an id without a record is logged and answered with the empty record, not stored", kLocations,
       [](LocationRecords& t) {
         // The result is never null here, so a missing record has to be recognised by its id 0 or
         // by exist().
         const auto missing = LocationManager::getLocationById(9);
         EXPECT_EQ(missing->location, 0);
         EXPECT_EQ(missing->levelBegin, 0);
         EXPECT_TRUE(missing->name().empty());
         EXPECT_FALSE(missing->exist());
         EXPECT_FALSE(missing->isBonus());
         // The lookup must not insert anything, or asking for an unknown id would make the table
         // grow.
         EXPECT_EQ(LocationManager::getAllLocationData().count(9), 0u);
         EXPECT_FALSE(LocationManager::isLocationExist(9));
         EXPECT_THAT(t.log.content(), ::testing::HasSubstr("There is no hardcoded levels for location 9"));
       }},
      {"a list that is missing empties the table and keeps the sorted lists", kLocations,
       [](LocationRecords&) {
         LocationManager::parseLocations(Value());
         EXPECT_TRUE(LocationManager::getAllLocationData().empty());
         // The sorted lists still show the earlier records although the table is empty, so the two
         // need not agree after a failed parse.
         EXPECT_EQ(ids(LocationManager::sortLocation()), (std::vector<int>{1, 3}));
         // A map in place of a list is treated like a missing list, even if it looks like a single
         // record.
         LocationManager::parseLocations(json(R"({"location":1})"));
         EXPECT_TRUE(LocationManager::getAllLocationData().empty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigning a new log keeps the object at its address, so the sink set in SetUp stays valid
    // while the old messages go. Together with the emptied table this stops one case from
    // satisfying the checks of the next.
    log = foundation::MemoryLog();
    LocationManager::setLocations({});
    LocationManager::parseLocations(json(c.locations));
    c.check(*this);
  }
}

TEST_F(LocationRecords, StarsOfALocationAddUpThePlayersLevelsInItsRange) {
  vantrel::domain::LocalData::init("app");
  LocationManager::parseLocations(json(kLocations));
  auto* repository = vantrel::domain::M3Repository::getInstance();
  // Looks the record up again on each call, so the same expression can be used before and after
  // the user is set.
  const auto stars = [] { return LocationManager::getCurrentStarsByLocation(*LocationManager::getLocationById(1)); };
  EXPECT_EQ(stars(), 0);
  // Level 11 lies in location 2; level 3 was played without stars.
  repository->setUser(json(R"({"levels":[{"level":1,"star":3,"completed":1},{"level":2,"star":1,"completed":1},
      {"level":3,"star":0,"completed":0},{"level":10,"star":2,"completed":1},{"level":11,"star":3,"completed":1}]})"));
  // Levels 1, 2, 3 and 10 lie in the range 1 to 10 and give 3 + 1 + 0 + 2 = 6. The 3 stars of
  // level 11 are not added.
  EXPECT_EQ(stars(), 6);
}

// Counts how often the group's resources are described.
class CountingFactory : public LocationFactory {
 public:
  // Counting the calls makes the caching visible: a configuration that is served again must not be
  // described again.
  void addLocationResources(const LocationGroup& group, const ConfigurationPtr& configuration,
                            const Value&) override {
    ++described;
    configuration->locationResources.push_back("story" + std::to_string(group.front()->location));
  }
  int described = 0;
};

TEST_F(LocationRecords, TheFactoryNamesTitlesPathsAndCachesConfigurations) {
  LocationManager::parseLocations(json(kLocations));
  // Texts are put straight into the table, so no language file is needed.
  vantrel::resources::T::setText("title_location3", "Sunny Shore");
  vantrel::resources::T::setText("complete_location3", "Shore done");
  CountingFactory factory;
  EXPECT_EQ(factory.getLocationId(7), "location7");
  EXPECT_EQ(factory.getLocationTitle(3), "Sunny Shore");
  EXPECT_EQ(factory.getLocationCompleteTitle(3), "Shore done");
  // A posting carries the key of the text instead of the text itself.
  EXPECT_EQ(factory.getLocationTitlePosting(3)->key, "title_location3");
  EXPECT_TRUE(factory.getLocationTitlePosting(3)->params.isNone());
  EXPECT_EQ(factory.getLocationCompletePath(*LocationManager::getLocationById(3)),
            "misc/posts/locations/location_3.jpg");
  EXPECT_EQ(LocationFactory::getLocationStoryAvatarPath("cat"), "locations/avatar/round_avatar_cat.png");
  EXPECT_EQ(factory.getLocationIconPath(*LocationManager::getLocationById(3)), std::nullopt);
  EXPECT_EQ(factory.getFirstOfGroup(3), 3);

  // The base factory puts a location in a group of its own.
  const auto group = factory.getLocationGroupForLocationId(3);
  ASSERT_EQ(group.size(), 1u);
  EXPECT_EQ(group.front()->location, 3);
  const auto config = factory.getLocationsConfig(group);
  EXPECT_EQ(config->lumenPath, "lumenLocations/location3/location3.zip");
  EXPECT_EQ(config->locationResources, (std::vector<std::string>{"story3"}));
  // Another group starting with the same location answers the same object.
  EXPECT_EQ(factory.getLocationsConfig({LocationManager::getLocationById(3), LocationManager::getLocationById(1)}),
            config);
  EXPECT_EQ(factory.described, 1);

  const auto zip = factory.getLocationZipInfo(group);
  ASSERT_NE(zip, nullptr);
  // The bundle path doubles as the id of the part and as the name of its asset library, which is
  // what connects the next two checks.
  EXPECT_EQ(zip->id, config->lumenPath);
  EXPECT_EQ(zip->path, config->lumenPath);
  EXPECT_EQ(zip->type, "zip");
  EXPECT_EQ(factory.getBackTransitionsLocationsZipInfo(group), nullptr);
  vantrel::loader::AssetManager::addLibrary(config->lumenPath,
                                            std::make_shared<vantrel::loader::AssetsLibrary>(config->lumenPath));
  // Once a library is registered under that name there is nothing left to load, and the answer is
  // null.
  EXPECT_EQ(factory.getLocationZipInfo(group), nullptr);
}

TEST_F(LocationRecords, TheBaseFactoryCannotDescribeAGroupAndCachesNothingHalfMade) {
  LocationManager::parseLocations(json(kLocations));
  LocationFactory factory;
  const auto group = factory.getLocationGroupForLocationId(1);
  // The second attempt matters: a configuration cached before the error would be returned now, and
  // no exception would follow.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      factory.getLocationsConfig(group);
      // Reached when no exception was thrown; without this line the test would pass in silence.
      ADD_FAILURE() << "no error";
    } catch (const foundation::errors::Error& e) {
      EXPECT_STREQ(e.what(), "Override me");
    }
  }
}

TEST_F(LocationRecords, LocksKeepTheGraphicsUntilTheLastUnlock) {
  LocationManager::parseLocations(json(kLocations));
  CountingFactory factory;
  const auto group = factory.getLocationGroupForLocationId(1);
  // The graphics are registered under the bundle path, so that is the name to watch.
  const std::string lib = factory.getLocationsConfig(group)->lumenPath;
  const auto registered = [&] { return vantrel::loader::AssetManager::getByName(lib) != nullptr; };
  vantrel::loader::AssetManager::addLibrary(lib, std::make_shared<vantrel::loader::AssetsLibrary>(lib));

  // Never locked: the unlock is ignored and logged, the graphics stay.
  factory.unlockLocationAssets(group);
  // An unlock without a lock must not release the library, since nothing shows that its user is
  // finished with it.
  EXPECT_TRUE(registered());
  EXPECT_THAT(log.content(), ::testing::HasSubstr("Unlock of location group 1 without a lock ignored"));

  struct Step {
    bool lock;
    int count;
    bool kept;
  };
  // Two locks need two unlocks: the count goes 1, 2, 1, 0, and the library is dropped on reaching
  // 0. The fifth step unlocks once more and must stay at 0 instead of going to -1, which would
  // swallow the next lock.
  const std::vector<Step> steps = {{true, 1, true}, {true, 2, true}, {false, 1, true}, {false, 0, false}, {false, 0, false}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    steps[i].lock ? factory.lockLocationAssets(group) : factory.unlockLocationAssets(group);
    // The lock key of a group with one location is simply its id.
    EXPECT_EQ(factory.lockCount("1"), steps[i].count);
    EXPECT_EQ(registered(), steps[i].kept);
  }
}

TEST_F(LocationRecords, LockKeysOfDifferentGroupsNeverMeet) {
  // The ids are chosen so that joining them without a separator would give "123" for both groups.
  LocationManager::setLocations({std::make_shared<LocationData>(1), std::make_shared<LocationData>(23),
                                 std::make_shared<LocationData>(12), std::make_shared<LocationData>(3)});
  LocationFactory factory;
  const auto id = [](int n) { return LocationManager::getLocationById(n); };
  const LocationFactory::LocationGroup a = {id(1), id(23)};
  const LocationFactory::LocationGroup b = {id(12), id(3)};
  EXPECT_EQ(factory.getLocationLockKey(a), "1_23");
  EXPECT_EQ(factory.getLocationLockKey(b), "12_3");
  EXPECT_EQ(factory.getLocationLockKey({}), "");
  factory.lockLocationAssets(a);
  EXPECT_EQ(factory.lockCount("12_3"), 0);
  factory.unlockLocationAssets(b);
  // Unlocking the other group is ignored and must not take away the lock held on this one.
  EXPECT_EQ(factory.lockCount("1_23"), 1);
}

}  // namespace

namespace {

// The demo game configuration's locations match the demo level sources:
// six main locations, the bonus location of the first, every level of each
// range present in its own folder.
TEST_F(LocationRecords, TheDemoLocationsHoldTheirLevelSources) {
  namespace fs = std::filesystem;
  // The macro is joined to the literal at compile time, so the build has to define it as a quoted
  // string.
  const fs::path root(M3_SOURCE_DIR "/content");
  std::ifstream in(root / "commands" / "config.game.json", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  LocationManager::parseLocations(json(text)["response"]["locations"]);
  EXPECT_EQ(ids(LocationManager::sortLocation()), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // This one is fatal because front() below needs a list that is not empty.
  ASSERT_EQ(ids(LocationManager::sortBonusLocation()), (std::vector<int>{1001}));
  const auto bonus = LocationManager::sortBonusLocation().front();
  EXPECT_EQ(bonus->parentLocation(), 1);
  EXPECT_EQ(LocationManager::getLocationById(1)->numBonusLocation(), 1001);
  // Bonus levels have to start above the linear range, so that they cannot overlap with the
  // numbers of the main levels.
  EXPECT_GT(bonus->levelBegin, LocationManager::MAX_LINEAR_LEVELS);
  // Goes through the whole table, so the bonus location is checked too, in the folder
  // location_1001.
  for (const auto& [id, location] : LocationManager::getAllLocationData()) {
    SCOPED_TRACE(id);
    const fs::path folder = root / "levels" / ("location_" + std::to_string(id));
    // The last level belongs to the range, hence the inclusive comparison.
    for (int level = location->levelBegin; level <= location->levelEnd; ++level) {
      const std::string name = "level_" + std::to_string(level);
      // Either format will do. The check is not fatal, so a single run names all the missing
      // levels.
      EXPECT_TRUE(fs::exists(folder / (name + ".xml")) || fs::exists(folder / (name + ".json"))) << name;
    }
  }
}

}  // namespace
