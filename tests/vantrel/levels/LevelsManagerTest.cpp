/*
 * Drives the levels manager from bundle bytes to parsed goals, boosters and level kinds. A test
 * fills a bundle writer, the shared helper saves it and feeds its bytes to the manager's decoder,
 * and the manager then answers by level number. Locations, the test group and registered bundles
 * live outside the manager, so the fixture sets or clears them around each test. Several tests
 * load a second bundle under the same name to show what is cached and what is read again. Cached
 * objects are told apart by pointer, not by content.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "LevelBundle.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "support/ErrorText.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/DataSources.h"
#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/location/LevelFileWriter.h"
#include "vantrel/location/LocationManager.h"

using foundation::Value;
using vantrel::ApplicationConfig;
using vantrel::dataSourcesObjs::StartBoosterDataSource;
using vantrel::domain::LocationData;
using vantrel::location::LevelBundleWriter;
using vantrel::location::LevelFileWriter;
using vantrel::location::LevelsManager;
using vantrel::location::LocationManager;

namespace {

// Writers given this salt produce check values that a manager accepts as long as its own salt was
// not changed.
const std::string SALT(LevelsManager::DEFAULT_LEVEL_SALT);

// A JSON level with the given extra top-level keys.
std::string jsonLevel(const std::string& extra = "") {
  // The extra text is pasted in just before the closing brace, so it has to start with a comma:
  // passing ,"img":9 yields a level whose last key is img. With no extra text the level holds a
  // single goal, 20 moves.
  return R"({"schema":{"width":1,"height":1,"cells":[]},"balance":{},"requirements":[{"type":"moves","count":20}])" +
         extra + "}";
}

class Defaults : public vantrel::configurations::IGameConstants, public foundation::Object {
 public:
  // One object is handed out on every call, which lets tests recognise the default boosters by
  // comparing pointers.
  std::shared_ptr<StartBoosterDataSource> boosters = std::make_shared<StartBoosterDataSource>();
  std::shared_ptr<StartBoosterDataSource> startBoosters() const override { return boosters; }
};

class LevelsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The numbers are location id, first level and last level. Level 15 therefore belongs to
    // location 2, and tests that load into location 1 must use levels 1 to 10 unless they set
    // other ranges.
    LocationManager::setLocations({std::make_shared<LocationData>(1, 1, 10), std::make_shared<LocationData>(2, 11, 20)});
    manager.constants = defaults;
  }
  // The manager is a fixture member and new for each test, but the group, the locations and the
  // registered bundles are static or shared. Left in place, a bundle from one test would make
  // hasLevel true in the next before anything was loaded.
  void TearDown() override {
    ApplicationConfig::getInstance()->testAB(0);
    LocationManager::setLocations({});
    for (int id : {1, 2}) vantrel::loader::AssetManager::removeAssets(manager.getLibForLocation(id));
  }
  void load(const LevelBundleWriter& writer, int location = 1) { levelstest::loadBundle(manager, writer, location); }

  LevelsManager manager;
  std::shared_ptr<Defaults> defaults = std::make_shared<Defaults>();
};

TEST_F(LevelsManagerTest, NamesBundlesAndEntriesWithGroupZeroAsFallback) {
  EXPECT_EQ(manager.getLibForLocation(7), "locations_zip/location_7.zip");
  EXPECT_EQ(manager.selectLibForLevel(15), "locations_zip/location_2.zip");
  // Outside every range: the bundle of location 1.
  EXPECT_EQ(manager.selectLibForLevel(500), "locations_zip/location_1.zip");

  ApplicationConfig::getInstance()->testAB(3);
  EXPECT_FALSE(manager.hasLevel(7));  // bundle not registered
  LevelBundleWriter writer(SALT);
  writer.addLevel(7, 0, jsonLevel());
  load(writer);
  EXPECT_TRUE(manager.hasLevelsForLocation("locations_zip/location_1.zip"));
  // The group is 3 but the bundle has only the group 0 entry, so the name falls back to ab0. Level
  // 8 lies in the same location and has no entry for either group, so it counts as absent.
  EXPECT_EQ(manager.getLevelFilenName(7), "level_7_ab0.xml");
  EXPECT_TRUE(manager.hasLevel(7));
  EXPECT_FALSE(manager.hasLevel(8));

  // The writer still holds the group 0 entry, so the second bundle carries both. The group's own
  // entry now wins over the fallback.
  writer.addLevel(7, 3, jsonLevel());
  load(writer);
  EXPECT_EQ(manager.getLevelFilenName(7), "level_7_ab3.xml");
}

TEST_F(LevelsManagerTest, BonusLevelsStartAboveOneHundredThousand) {
  // The limit itself is still an ordinary level; the first bonus level is one above it.
  EXPECT_FALSE(manager.isBonusLevel(100000));
  EXPECT_TRUE(manager.isBonusLevel(100001));
}

TEST_F(LevelsManagerTest, VerifiedReadChecksTheValueOverLevelBodyAndSalt) {
  const std::string body = jsonLevel();
  EXPECT_EQ(LevelFileWriter::checkValue(5, body, SALT).size(), 32u);
  LevelBundleWriter writer(SALT);
  writer.addLevel(5, 0, body);
  // Level 6's file: a one-character change after its check value was made.
  std::string tampered = LevelFileWriter::levelFile(6, body, SALT);
  // The last character is the closing brace of the JSON body. Replacing it keeps the length and
  // the 32-character check value in front unchanged, so only the comparison can reveal the
  // difference.
  tampered.back() = ' ';
  writer.addEntry("level_6_ab0.xml", tampered);
  // Level 7 carries the check value of level 5's number.
  writer.addEntry("level_7_ab0.xml", LevelFileWriter::levelFile(5, body, SALT));
  load(writer);

  EXPECT_EQ(manager.getLevelData(5, true), body);
  EXPECT_EQ(testsupport::errorText([&] { manager.getLevelData(6, true); }), "Level hash mistmatch!");
  EXPECT_EQ(testsupport::errorText([&] { manager.getLevelData(7, true); }), "Level hash mistmatch!");
  // The failed reads left level 5 in the cache.
  auto records = manager.getLevelDataSources(5);
  EXPECT_EQ(manager.getLevelDataSources(5), records);
  // An unverified read returns the changed body without complaint. The first 32 characters are the
  // check value and are not part of the body.
  EXPECT_EQ(manager.getLevelData(6, false), tampered.substr(32));
}

TEST_F(LevelsManagerTest, CheckValueIsTheMd5OfLevelBodyAndSaltInLowerCaseHex) {
  // Made apart from the writer: MD5 of "12" + body + the default salt.
  const std::string check = "c29309cb659cc5c599bbf52fee3395fe";
  EXPECT_EQ(LevelFileWriter::checkValue(12, jsonLevel(), SALT), check);
  // Level 12 would fall into location 2 under the fixture's ranges, while load() fills location 1
  // by default. Widening location 1 to levels 1 to 20 makes the manager look in the loaded bundle.
  LocationManager::setLocations({std::make_shared<LocationData>(1, 1, 20)});
  // The comparison is exact: the same value in upper-case digits does not match.
  std::string upper = check;
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  LevelBundleWriter shouting(SALT);
  // addEntry takes the finished file text, check value included, whereas addLevel builds that
  // value from the writer's salt.
  shouting.addEntry("level_12_ab0.xml", upper + jsonLevel());
  load(shouting);
  EXPECT_EQ(testsupport::errorText([&] { manager.getLevelData(12, true); }), "Level hash mistmatch!");
  LevelBundleWriter writer(SALT);
  writer.addEntry("level_12_ab0.xml", check + jsonLevel());
  load(writer);
  EXPECT_EQ(manager.getLevelData(12, true), jsonLevel());
}

TEST_F(LevelsManagerTest, SaltIsASetting) {
  const std::string other = "0123456789abcdefghijklmnopqrs!";
  LevelBundleWriter writer(other);
  writer.addLevel(5, 0, jsonLevel());
  load(writer);
  EXPECT_EQ(testsupport::errorText([&] { manager.getLevelData(5, true); }), "Level hash mistmatch!");
  // The new salt takes effect on the next verified read; the bundle need not be loaded again.
  manager.levelSalt(other);
  EXPECT_EQ(manager.getLevelData(5, true), jsonLevel());
}

TEST_F(LevelsManagerTest, KeepsOneLevelAndItsRecords) {
  LevelBundleWriter first(SALT);
  first.addLevel(5, 0, jsonLevel());
  first.addLevel(6, 0, jsonLevel(R"(,"img":6)"));
  load(first);
  auto five = manager.getLevelDataSources(5);
  EXPECT_EQ(manager.getLevelDataSources(5), five);

  // A replaced bundle is not read again for a cached level without the check.
  LevelBundleWriter second(SALT);
  second.addLevel(5, 0, jsonLevel(R"(,"img":9)"));
  second.addLevel(6, 0, jsonLevel(R"(,"img":6)"));
  load(second);
  // The registered bundle now has img 9 for level 5, yet the text and the records both still come
  // from the first one.
  EXPECT_EQ(manager.getLevelData(5, false), jsonLevel());
  EXPECT_EQ(manager.getLevelDataSources(5), five);
  // A verified read always reads and drops the cached records.
  EXPECT_EQ(manager.getLevelData(5, true), jsonLevel(R"(,"img":9)"));
  auto fresh = manager.getLevelDataSources(5);
  EXPECT_NE(fresh, five);
  EXPECT_EQ(fresh->backgroundId(), 9);

  // There is room for one level only, so asking for level 6 pushes out level 5, and the next
  // request builds new records for it. The test still holds the earlier records, so their address
  // cannot be reused and the pointer comparison is meaningful.
  EXPECT_EQ(manager.getLevelDataSources(6)->backgroundId(), 6);
  auto again = manager.getLevelDataSources(5);
  EXPECT_NE(again, fresh);
  EXPECT_EQ(manager.getLevelDataSources(5), again);
}

TEST_F(LevelsManagerTest, GoalsAndStartBoostersWithoutBuildingTheLevel) {
  LevelBundleWriter writer(SALT);
  // XML levels: only the cut-out pieces are read, so the rest need not parse.
  writer.addLevel(1, 0,
                  R"(<level><broken><requirements id="req"><requirement type="boss_fight" count="1"/>)"
                  R"(<requirement type="moves" count="30"/></requirements><startBoosters>{"firstMove":4,)"
                  R"("startBoosters":[]}</startBoosters></level>)");
  writer.addLevel(2, 0, R"(<level><requirements id="req"><requirement type="moves" count="5"/></requirements></level>)");
  writer.addLevel(3, 0, jsonLevel());
  writer.addLevel(4, 0,
                  jsonLevel(R"(,"startBoosters":{"firstMove":2,"startBoosters":[{"type":"makeSuper","available":true}]})"));
  load(writer);

  auto goals = manager.getLevelRequirements(1);
  // ASSERT ends the test here on a wrong count, before the elements are indexed.
  ASSERT_EQ(goals.size(), 2u);
  EXPECT_EQ(goals[0]->getType(), "boss_fight");
  EXPECT_EQ(goals[1]->getCount(), 30);
  ASSERT_EQ(manager.getLevelRequirements(3).size(), 1u);
  EXPECT_EQ(manager.getLevelRequirements(3)[0]->getType(), "moves");

  auto own = manager.getLevelStartBoosters(1);
  ASSERT_NE(own, defaults->boosters);
  EXPECT_EQ(own->firstMove, 4);
  // Levels 2 and 3, one XML and one JSON, have no booster section, so both get the very object
  // supplied by the constants.
  EXPECT_EQ(manager.getLevelStartBoosters(2), defaults->boosters);
  EXPECT_EQ(manager.getLevelStartBoosters(3), defaults->boosters);
  auto json = manager.getLevelStartBoosters(4);
  EXPECT_EQ(json->firstMove, 2);
  EXPECT_TRUE(json->isAvailable("makeSuper"));
}

TEST_F(LevelsManagerTest, LevelKindsFromTheBundleTable) {
  LevelBundleWriter writer(SALT);
  // Every text says hardLevel 1, but levels 1 and 2 are expected not to be hard. The table decides
  // alone once the bundle has one. Its keys are the entry names without the .xml ending.
  for (int level = 1; level <= 4; ++level)
    writer.addLevel(level, 0, "<level><hardLevel>1</hardLevel><requirements id=\"req\"></requirements></level>");
  writer.setDetails(Value::map({{"level_1_ab0", Value::map({{"type", "boss_fight"}})},
                                {"level_2_ab0", Value::map({{"type", "boss_ai"}})},
                                {"level_3_ab0", Value::map({{"type", "hard"}})}}));
  load(writer);

  struct Row {
    int level;
    bool boss, bossAI, hard;
  };
  // Level 4 is not in the table: of no kind, whatever its text holds.
  for (const Row& row : {Row{1, true, false, false}, Row{2, false, true, false}, Row{3, false, false, true},
                         Row{4, false, false, false}}) {
    SCOPED_TRACE(row.level);
    EXPECT_EQ(manager.isBossLevel(row.level), row.boss);
    EXPECT_EQ(manager.isBossAILevel(row.level), row.bossAI);
    EXPECT_EQ(manager.getIsHardLevel(row.level), row.hard);
  }
}

TEST_F(LevelsManagerTest, LevelKindsFromTheLevelTextsUntilTheBundleIsForgotten) {
  LevelBundleWriter writer(SALT);
  // Without a table the kinds are independent: this level is hard through its hardLevel tag and a
  // boss AI level through its goal.
  writer.addLevel(1, 0,
                  R"(<level><hardLevel>1</hardLevel><requirements id="req"><requirement type="boss_ai" count="1"/>)"
                  R"(</requirements></level>)");
  writer.addLevel(2, 0, jsonLevel(R"(,"hardLevel":1)"));
  writer.addLevel(3, 0, R"(<level><hardLevel>0</hardLevel><requirements id="req"></requirements></level>)");
  load(writer);
  EXPECT_TRUE(manager.getIsHardLevel(1));
  EXPECT_TRUE(manager.isBossAILevel(1));
  EXPECT_FALSE(manager.isBossLevel(1));
  EXPECT_TRUE(manager.getIsHardLevel(2));
  EXPECT_FALSE(manager.getIsHardLevel(3));

  // A table arriving later counts only once the old source is dropped.
  writer.setDetails(Value::map({{"level_3_ab0", Value::map({{"type", "hard"}})}}));
  load(writer);
  EXPECT_FALSE(manager.getIsHardLevel(3));
  // No load follows the removal, so the answers after it come from the bundle registered just
  // before. Level 3 turns hard through the table, and level 1, which the table does not list,
  // stops being hard although its text still says so.
  manager.removeLibForLocation(1);
  EXPECT_TRUE(manager.getIsHardLevel(3));
  EXPECT_FALSE(manager.getIsHardLevel(1));
}

}  // namespace

namespace {

TEST(LevelsManagerInjection, GameConstantsAreInjected) {
  inject::Injector injector;
  auto constants = std::make_shared<Defaults>();
  injector.map<vantrel::configurations::IGameConstants>().toValue(Value(constants));
  // The manager itself has no mapping; the injector creates it and fills its constants from the
  // mapping made above, which therefore has to exist first.
  auto manager = injector.instantiateUnmapped<LevelsManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->constants.get(), constants.get());
}

}  // namespace
