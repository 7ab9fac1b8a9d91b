/*
 * Checks the player's record: how it is built from JSON, how later patches change it, and what the
 * queries derive from it. A test passes JSON to make(), which sets it on the repository singleton,
 * and then works on the resulting user; events reach the test through listeners on the repository.
 * Locations, preferences, start parameters, remote flags and the clock are shared state that feeds
 * the answers, so the fixtures set them before a user is made and reset them afterwards.
 * UserDecisions extends the basic fixture with the last three for the advert, cross-promotion and
 * policy questions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/events/Event.h"
#include "foundation/misc/JsonCodec.h"
#include "support/DataFolderFixture.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/LocalDataConstants.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3ChurnBonus.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/UserRewardEvent.h"
#include "vantrel/domain/user/UserCurrency.h"
#include "vantrel/location/LocationManager.h"
#include "host/system/Clock.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/services/RemoteConfigController.h"
#include "vantrel/windows/GameChangeDialog.h"

using foundation::Value;
using vantrel::location::LocationManager;
using namespace vantrel::domain;

namespace {

Value json(const std::string& text) { return vantrel::misc::JsonCodec::jsonDecode(text); }

// Locations 1 (levels 1-20), 2 (21-30) and the bonus location 1003, all in
// this build, and 4 (31-40), which is not.
class UserRecord : public testsupport::DataFolderTest {
 protected:
  // The preferences and the location table must be there before the first make(): lives and the
  // churn bonus use the former, the level and location queries the latter. The listeners sit on
  // the repository, so they stay in place when make() replaces the user.
  void SetUp() override {
    DataFolderTest::SetUp();
    LocalData::init("app");
    LocationManager::parseLocations(json(R"([{"location":1,"levelBegin":1,"levelEnd":20,"exist":true},
        {"location":2,"levelBegin":21,"levelEnd":30,"exist":true},
        {"location":1003,"levelBegin":1001,"levelEnd":1003,"exist":true,"isBonus":true},
        {"location":1004,"levelBegin":1004,"levelEnd":1006,"exist":true,"isBonus":true},
        {"location":4,"levelBegin":31,"levelEnd":40}])"));
    repository = M3Repository::getInstance();
    for (const char* type : {UserEvent::UPDATED, UserEvent::PROFILE_TYPE_CHANGED, UserEvent::SHOP_PROFILE_TYPE_CHANGED,
                             "questsUpdated"})
      repository->addEventListener(type, foundation::events::EventListener::lambda(
                                             [this](foundation::events::Event& e) { heard.push_back(e.type()); }));
  }
  // The location table is emptied on its own, apart from the singletons. The listeners capture
  // this and go with the repository, before the fixture object does.
  void TearDown() override {
    LocationManager::setLocations({});
    SingletonManager::getInstance()->destroyAllSingletons();
    DataFolderTest::TearDown();
  }
  // Replaces the repository's user and returns the new one. Treat the reference as good until the
  // next make(), because the repository then holds another user.
  M3User& make(const std::string& text) {
    repository->setUser(json(text));
    return *repository->user();
  }
  // Writes pairs of level and completion count as a JSON array: {{1, 1}, {3, 2}} gives
  // [{"level":1,"completed":1},{"level":3,"completed":2}]. A size above 1 means that something
  // follows the opening bracket, so a comma is due.
  static std::string levels(std::initializer_list<std::pair<int, int>> completed) {
    std::string out = "[";
    for (const auto& [level, count] : completed)
      out += (out.size() > 1 ? "," : "") + std::string("{\"level\":") + std::to_string(level) +
             ",\"completed\":" + std::to_string(count) + "}";
    return out + "]";
  }

  M3Repository* repository = nullptr;
  // Event types in the order they arrived. Tests clear it after make(), so that events from
  // building the record do not mix with those of the patch.
  std::vector<std::string> heard;
};

}  // namespace

// Pins the value of each key when it is absent or of the wrong kind, and the difference between an
// empty record and none.
TEST_F(UserRecord, GeneralKeysAndTheirDefaults) {
  struct Case {
    const char* map;
    int profile, shop;
  };
  // The shop type falls back to the profile type, never the other way round: 41 alone gives 41 for
  // both, while a shop type of 211 alone leaves the profile at 1. A number written as text is not
  // converted and gives the default.
  for (const Case& c : {Case{"{}", 1, 1}, Case{R"({"profileType":41})", 41, 41},
                        Case{R"({"shopProfileType":211})", 1, 211}, Case{R"({"profileType":"41"})", 1, 1}}) {
    const M3User& user = make(c.map);
    EXPECT_EQ(user.profileType(), c.profile) << c.map;
    EXPECT_EQ(user.shopProfileType(), c.shop) << c.map;
  }
  const M3User& user = make("{}");
  EXPECT_TRUE(user.hasLinkedAccount());
  EXPECT_TRUE(user.rateDialogEnabled());
  EXPECT_TRUE(user.showStoryline());
  EXPECT_TRUE(user.tutorial()->completed());
  EXPECT_EQ(user.tutorial()->step(), -1);
  EXPECT_EQ(user.currency()->coins(), 0);
  EXPECT_TRUE(user.analyticsFlags().isMap());
  EXPECT_FALSE(user.chests()->hasOffer());
  // Step 0, a step given as text and a tutorial of the wrong kind all read as a finished tutorial.
  // A positive number such as 4 is kept as the step.
  for (const char* step : {R"({"tutorial":{"step":0}})", R"({"tutorial":{"step":"4"}})", R"({"tutorial":[]})"})
    EXPECT_TRUE(make(step).tutorial()->completed()) << step;
  EXPECT_EQ(make(R"({"tutorial":{"step":4}})").tutorial()->step(), 4);

  // A null record is not the same as {}: it has no counters object, and the storyline is off where
  // {} turns it on.
  const M3User& empty = make("null");
  EXPECT_TRUE(empty.levels().empty());
  EXPECT_TRUE(empty.locations().empty());
  EXPECT_EQ(empty.counters(), nullptr);
  EXPECT_FALSE(empty.showStoryline());
}

// The two types differ on purpose, 41 for the profile and 222 for the shop, so each answer shows
// which one was tested. The argument false switches a predicate to the profile type.
TEST_F(UserRecord, PayerPredicatesTestTheShopTypeUnlessAskedOtherwise) {
  const M3User& user = make(R"({"profileType":41,"shopProfileType":222})");
  EXPECT_TRUE(user.isWhale());
  EXPECT_FALSE(user.isPayed());  // 222 is a whale that has not paid
  EXPECT_FALSE(user.isWhale(false));
  EXPECT_TRUE(user.isActiveNotPayed(false));
  EXPECT_TRUE(user.isNotPayed(false));
  // The country code is compared with its case: lower-case "us" does not count.
  EXPECT_FALSE(make(R"({"country_code":"us"})").isAngloCountryUser());
  EXPECT_TRUE(make(R"({"country_code":"NZ"})").isAngloCountryUser());
}

// A patch touches the parts it names, but the parts differ in how they take it: boosters are
// merged, currency is replaced.
TEST_F(UserRecord, PatchesChangeOnlyWhatTheyNameAndRaiseTheirEvents) {
  M3User& user = make(R"({"profileType":41,"profileGroup":3,"currency":{"coins":5,"stars":7,"invites":2},
                          "boosters":{"wand":1,"paw":2}})");
  heard.clear();
  // Zero means "no change" for the type and the group, and 41 equals the present type. Neither
  // patch raises a type event, just the general one each time.
  user.updateData(json(R"({"profileType":0,"profileGroup":0})"));
  user.updateData(json(R"({"profileType":41})"));
  EXPECT_EQ(heard, (std::vector<std::string>{"userUpdated", "userUpdated"}));
  EXPECT_EQ(user.profileGroup(), 3);
  heard.clear();
  user.updateData(json(R"({"profileType":42,"shopProfileType":211,"currency":{"coins":9},"boosters":{"wand":3}})"));
  // The order is part of the contract: the specific changes come first, the shop type ahead of the
  // profile type, and the general event closes the patch.
  EXPECT_EQ(heard, (std::vector<std::string>{"shopProfileTypeChanged", "profileTypeChanged", "userUpdated"}));
  EXPECT_EQ(user.currency()->coins(), 9);
  // The patch named coins alone, and stars fell from 7 to 0, so a currency patch has to carry
  // every balance. Paw, not named in the boosters patch, keeps its 2.
  EXPECT_EQ(user.currency()->stars(), 0);
  EXPECT_EQ(user.boosters()->wand(), 3);
  EXPECT_EQ(user.boosters()->paw(), 2);
  EXPECT_EQ(user.boosters()->getCount("never"), 0);

  heard.clear();
  user.updateData(json(R"({"counters":{"loginSeries":4},"quest":{"id":1}})"));
  // One patch raises the general event twice, on both sides of the quest event, so listeners must
  // cope with being called more than once per patch.
  EXPECT_EQ(heard, (std::vector<std::string>{"userUpdated", "questsUpdated", "userUpdated"}));
  EXPECT_EQ(user.counters()->loginSeries(), 4);
  heard.clear();
  // Empty values must be ignored without a sound, both by the user and by the counters.
  user.updateData(Value());  // nothing at all
  user.counters()->parse(Value());
  EXPECT_TRUE(heard.empty());
}

// A record can carry a second patch under "updates". It is applied at once while the user is being
// built, but held back when it arrives through updateData().
TEST_F(UserRecord, AKeptPatchIsAppliedOnce) {
  M3User& user = make(R"({"boosters":{"wand":1},"updates":{"boosters":{"wand":5}}})");
  EXPECT_EQ(user.boosters()->wand(), 5);  // applied by the construction
  // The patch is stored, so wand stays at 5 until updateUserIfNeed() makes it 8. The patch nested
  // inside it, with 9, is neither applied nor kept: the second call changes nothing and the
  // deferred slot is empty.
  user.updateData(json(R"({"updates":{"boosters":{"wand":8},"updates":{"boosters":{"wand":9}}}})"));
  EXPECT_EQ(user.boosters()->wand(), 5);
  user.updateUserIfNeed();
  EXPECT_EQ(user.boosters()->wand(), 8);
  user.updateUserIfNeed();
  EXPECT_EQ(user.boosters()->wand(), 8);
  EXPECT_TRUE(user.deferredUpdate().isNone());
}

// There is one object per level number, and callers may hold on to it. updateLevel() parses into
// that object, while addLevel() leaves an existing one alone.
TEST_F(UserRecord, LevelRecordsAreUniqueAndReParsedInPlace) {
  M3User& user = make(R"({"levels":[{"level":12,"completed":1,"star":3,"indexByBoosters":2}]})");
  const auto twelve = user.findLevel(12);
  ASSERT_TRUE(twelve);
  EXPECT_EQ(twelve->toString(), "[UserLevel #12, completed=1, star=3]");
  EXPECT_TRUE(twelve->completedFirstTime());
  twelve->indexByBoosters(1);
  twelve->availableSeeAdv(false);
  EXPECT_FALSE(twelve->canSimplificationByBoosters());
  // The same pointer comes back. The new record has no indexByBoosters, so the index returns to
  // -1, and the advert flag turned off above is on again: parsing resets fields, it does not merge
  // them.
  EXPECT_EQ(user.updateLevel(json(R"({"level":12,"completed":2})")), twelve);
  EXPECT_EQ(twelve->indexByBoosters(), -1);
  EXPECT_TRUE(twelve->canSimplificationByBoosters() && twelve->availableSeeAdv());
  EXPECT_TRUE(twelve->completed() && !twelve->completedFirstTime());
  // Level 12 exists, so the 7 is ignored and the count stays at 2.
  EXPECT_EQ(user.addLevel(json(R"({"level":12,"completed":7})"))->completedCnt(), 2);
  // A null index gives 0, unlike an absent one, which gave -1 above.
  EXPECT_EQ(user.addLevel(json(R"({"level":13,"indexByBoosters":null})")) ->indexByBoosters(), 0);
  EXPECT_EQ(user.updateLevel(Value()), nullptr);
  // Ids up to 10000 are their own name. Above that the last two digits count, without leading
  // zeros: 10237 gives "37", 10001 gives "1" and 10100 gives "0".
  for (const auto& [level, name] : std::vector<std::pair<int, std::string>>{
           {7, "7"}, {10000, "10000"}, {10001, "1"}, {10100, "0"}, {10237, "37"}})
    EXPECT_EQ(UserLevel::idToName(level), name);
}

// Levels 1 to 5 and 7 are completed, which leaves a gap at 6. That gap separates the queries that
// walk from the first level from those that look up a single one.
TEST_F(UserRecord, LocationQueries) {
  M3User& user = make(std::string(R"({"locations":[{"location":1},{"location":2},{"location":1003},{"location":4}],
                                      "levels":)") + levels({{1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {7, 1}}) + "}");
  // The walk stops at the first level not completed, so the last level is 6 and the completed
  // count is 5, although level 7 is done too.
  EXPECT_EQ(user.findLastLevelOnLocation(1), 6);
  EXPECT_EQ(user.getCompletedLevelsNum(1), 5);
  // Of the opened locations 1, 2, 1003 and 4, the plain query skips the bonus location and the one
  // not in this build. The first flag lets bonus locations in, the second those not in the build.
  EXPECT_EQ(user.findLastOpenedLocation(), 2);
  EXPECT_EQ(user.findLastOpenedLocation(true), 1003);
  EXPECT_EQ(user.findLastOpenedLocation(false, true), 4);
  // Looks at location 2, the last opened one, where nothing is completed, so its first level is
  // the answer and the gap in location 1 does not matter.
  EXPECT_EQ(user.findLastLevel(), 21);
  EXPECT_FALSE(user.isCompleteEndLevelOnLocation(1));
  EXPECT_TRUE(user.isCompleteConcreteLevel(7));
  std::string every = "[";
  for (int level = 1; level <= 20; ++level)
    every += (level > 1 ? "," : "") + std::string("{\"level\":") + std::to_string(level) + ",\"completed\":1}";
  every += "]";
  // With all 20 levels completed there is no next level in the location, so the answer stops at
  // its end, 20, and does not run on to 21.
  user.parseLevels(json(every));
  EXPECT_EQ(user.findLastLevelOnLocation(1), 20);
  EXPECT_EQ(user.getCompletedLevelsNum(1), 20);
  EXPECT_TRUE(user.isCompleteEndLevelOnLocation(1));

  const auto first = user.locations()[0];
  // Location 1 is known, so its object takes the medal in place: the list keeps its 4 entries and
  // the earlier pointer sees the change.
  user.addLocation(json(R"({"location":1,"medal":3})"));
  EXPECT_EQ(user.locations().size(), 4u);
  EXPECT_EQ(user.locations()[0], first);
  EXPECT_EQ(first->medal(), 3);
  // Unknown to the configuration: an empty one.
  const M3User& stranger = make(R"({"locations":[{"location":77}]})");
  EXPECT_EQ(stranger.findLastLevelOnLocation(77), 0);
  EXPECT_EQ(stranger.findLastOpenedLocation(), 0);
}

// Bonus locations are numbered from 1001 in the data, but these queries return the number less
// 1000, so 1003 is reported as 3. A result of 0 means that none was found.
TEST_F(UserRecord, BonusLocationsScoresAndStars) {
  const M3User& user = make(std::string(R"({"locations":[{"location":1003},{"location":1004}],"levels":)") +
                            levels({{1001, 1}, {1002, 1}, {1004, 1}, {1005, 1}}) + "}");
  EXPECT_EQ(user.findBonusLocationWhichHaveMaxWinLevels(), 3);  // 2 and 2: the first stays
  EXPECT_EQ(user.findFistOpenedBonusLocation(), 3);
  // Both locations are open but have no wins, and an open location alone is not enough for the
  // maximum.
  const M3User& none = make(R"({"locations":[{"location":1003},{"location":1004}]})");
  EXPECT_EQ(none.findBonusLocationWhichHaveMaxWinLevels(), 0);
  const M3User& scored = make(R"({"levels":[{"level":1,"scores":100,"star":1},{"level":2,"scores":0,"star":2},
                                             {"level":3,"scores":251,"star":3}]})");
  // The level with score 0 is left out of the average: (100 + 251) / 2 = 175.5, cut to 175. Its 2
  // stars still count towards the 6.
  EXPECT_EQ(scored.avgScore(), 175);
  EXPECT_EQ(scored.starsCount(), 6);
  EXPECT_EQ(scored.getLevelStar(3), 3);
  EXPECT_EQ(scored.getLevelStar(9), 0);
  EXPECT_EQ(make("{}").avgScore(), 0);
}

// The level of the first lost life and of the first loss of all lives are each written once; the
// result tells whether this call recorded something.
TEST_F(UserRecord, FirstLifeLossesAreRecordedOnce) {
  M3User& full = make(R"({"lives":{"lives":5,"maxLives":5}})");
  // The call looks at the lives before the loss: with 5 of 5 this is a first life lost, but not
  // the last one.
  EXPECT_TRUE(full.setLoseLifeInfo(12));
  EXPECT_EQ(full.levelFirstLifeLost(), 12);
  EXPECT_EQ(full.levelFirstAllLivesLost(), 0);
  // One life left means that this loss empties them, so 14 is recorded as the total loss. The
  // first-loss level is already 3 and stays.
  M3User& last = make(R"({"lives":{"lives":1,"maxLives":5},"levelFirstLifeLost":3})");
  EXPECT_TRUE(last.setLoseLifeInfo(14));
  EXPECT_EQ(last.levelFirstLifeLost(), 3);
  EXPECT_EQ(last.levelFirstAllLivesLost(), 14);
  EXPECT_EQ(last.levelFirstTotalDie(), 14);
  // Both marks are set by now, so level 15 changes nothing and the answer is false.
  EXPECT_FALSE(last.setLoseLifeInfo(15));
  EXPECT_EQ(last.levelFirstTotalDie(), 14);
}

// A flag in the preferences carries "had unlimited lives" from one record to the next, since the
// later record alone cannot show that something ran out.
TEST_F(UserRecord, UnlimitedLivesGoneSinceTheLastReplyAreNoticed) {
  LocalData& local = *LocalData::getInstance();
  // An expiry of 0 means no unlimited life, and it must not even create the key.
  make(R"({"lives":{"lives":5,"unlimitedLifeExpirationTime":0}})");
  EXPECT_FALSE(local.has(LocalDataConstants::UNLIMITED_LIFE_IN_LAST_SESSION));
  const M3User& holding = make(R"({"lives":{"lives":5,"unlimitedLifeExpirationTime":1.8e12}})");
  EXPECT_TRUE(holding.lives()->hasUnlimitedLife());
  EXPECT_TRUE(UserLives::hasUnlimitedInLastSession());
  // The new record has no unlimited life while the flag is set: the expiry is noticed, and the
  // flag is removed so that it is not noticed again.
  const M3User& after = make(R"({"lives":{"lives":5}})");
  EXPECT_TRUE(after.lives()->showUnlimitedExpired());
  EXPECT_FALSE(UserLives::hasUnlimitedInLastSession());
  UserLives lives(json(R"({"lives":4,"maxLives":5,"livesRestored":10})"));
  // Adding nothing must leave the restore time alone. Adding 2 moves it to 99 and takes 4 lives to
  // 6, above the maximum of 5, so gifts are not capped.
  lives.addLives(0, 99);
  EXPECT_EQ(lives.livesRestored(), 10);
  lives.addLives(2, 99);
  EXPECT_EQ(lives.lives(), 6);
  EXPECT_EQ(lives.livesRestored(), 99);
}

TEST_F(UserRecord, SocialQuestOffersAndChestPatches) {
  M3User& user = make(R"({"socialQuest":{"share":false,"rate":true,"friends":null},"specialOffer":[{"id":1}],
                          "chests":{"actionId":3,"items":[]}})");
  // An empty list of tasks counts as complete, and {share, rate} passes although share is false. A
  // task that is null, like friends, or absent, like status, does not pass.
  EXPECT_TRUE(user.socialQuest()->rate());
  EXPECT_TRUE(user.socialQuest()->checkComplete({}));
  EXPECT_TRUE(user.socialQuest()->checkComplete({"share", "rate"}));
  EXPECT_FALSE(user.socialQuest()->checkComplete({"friends"}));
  EXPECT_FALSE(user.socialQuest()->checkComplete({"status"}));
  EXPECT_TRUE(user.specialOffer()->hasOffer());
  // Holding the old pointer keeps that object alive, so the later comparison cannot be fooled by a
  // new object at the same address.
  const auto chests = user.chests();
  // Null drops the special offer, while a map for the chests is parsed into the existing object.
  // An explicit null for the chests, in the next patch, ends that object's place in the user.
  user.updateData(json(R"({"specialOffer":null,"chests":{"actionId":4},"removeFirstPayMoves":0})"));
  EXPECT_EQ(user.specialOffer(), nullptr);
  EXPECT_EQ(user.chests(), chests);  // parsed in place
  EXPECT_EQ(user.chests()->actionId(), 4);
  // Rewarded and ended records are merged into the ordinary lists: the location and level from
  // "rewardLocation" can be found afterwards, and the "ended" level counts as completed.
  user.updateData(json(R"({"chests":null,"rewardLocation":{"location":{"location":2},"level":{"level":21}},
                          "ended":{"level":22,"completed":1}})"));
  EXPECT_NE(user.chests(), chests);
  EXPECT_TRUE(user.findLocation(2));
  EXPECT_TRUE(user.findLevel(21));
  EXPECT_TRUE(user.isCompleteConcreteLevel(22));
}

// Each text goes in twice, once to build the user and once as a patch, because the two take
// different paths. The loose bounds are enough: the queries must run over whatever was kept.
TEST_F(UserRecord, WrongKindsGiveDefaultsNeverACrash) {
  for (const char* text :
       {R"({"currency":[1],"lives":"5","boosters":[1,2],"tutorial":5,"levels":{"a":1},"locations":"x",
           "counters":[],"specialOffer":{},"chests":[1],"adminRewards":{},"dailyBonus":5,"profileType":"x"})",
        R"({"levels":[1,null,"x",[],{"level":"3"}],"locations":[null,5,{"location":[]}],"boosters":{"wand":"x"}})",
        "[]", "5", "\"text\""}) {
    M3User& user = make(text);
    user.updateData(json(text));
    EXPECT_GE(user.findLastLevel(), 0);
    EXPECT_GE(user.avgScore(), 0);
  }
}

// The bonus writes its state to the preferences, so it outlives the user object it was reached
// through.
TEST_F(UserRecord, TheChurnBonusIsKeptInThePreferences) {
  const M3User& withLocation = make(R"({"locations":[{"location":1}]})");
  M3ChurnBonus& bonus = *withLocation.m3ChurnBonus();
  bonus.activate();
  EXPECT_TRUE(bonus.active());
  EXPECT_TRUE(bonus.canUseOn(false, 0));
  EXPECT_FALSE(bonus.canUseOn(false, 1));
  // Eleven uses spend the whole bonus and turn it off. Activating it again restores the full 11,
  // which is then also found in the preferences under "left".
  for (int i = 0; i < 11; ++i) bonus.useBonus();
  EXPECT_FALSE(bonus.active());
  bonus.activate();
  EXPECT_EQ(bonus.bonusesLeft, 11);
  EXPECT_EQ(LocalData::getInstance()->getInt("left"), 11);
  EXPECT_EQ(make("{}").m3ChurnBonus()->bonusesLeft, 11);  // a new record reads it back

  // The player's one location, 4, is not in this build. The bonus then refuses an ordinary level
  // and accepts a bonus one, the reverse of the player with location 1.
  const M3User& without = make(R"({"locations":[{"location":4}]})");
  without.m3ChurnBonus()->activate();
  EXPECT_FALSE(without.m3ChurnBonus()->canUseOn(false, 0));
  EXPECT_TRUE(without.m3ChurnBonus()->canUseOn(true, 0));
  // The stored number 2 must not be read as true.
  LocalData::getInstance()->setInt("onlyBonus", 2);
  EXPECT_FALSE(make("{}").m3ChurnBonus()->onlyBonusLevels);
}

namespace {

// Start parameters, remote flags and the clock for the advert and
// cross-promotion decisions; all put back afterwards.
class UserDecisions : public UserRecord {
 protected:
  // Builds on the base setup, then clears the remote flags and puts the fake clock in place, so
  // that the weekday is fixed before a decision is asked for.
  void SetUp() override {
    UserRecord::SetUp();
    vantrel::services::RemoteConfigController::clear();
    host::system::Clock::setFake(&clock);
    clock.wallMs = 1798624800000.0;  // Wednesday 2026-12-30, 10:00 UTC
  }
  // The clock is a member handed over by address, so it is withdrawn first. The parameters, group,
  // platform and dialog fields are static or singleton state that the base fixture does not reset.
  void TearDown() override {
    host::system::Clock::setFake(nullptr);
    vantrel::services::RemoteConfigController::clear();
    vantrel::ApplicationConfig::getInstance()->init(Value::map());
    vantrel::ApplicationConfig::getInstance()->testAB(0);
    vantrel::PlatformInfo::setSocialPlatform("");
    vantrel::windows::GameChangeDialog::showTimesDict() = Value();
    vantrel::windows::GameChangeDialog::dontShowAgain() = false;
    UserRecord::TearDown();
  }
  // Replaces the whole parameter map, so anything set earlier, the test group included, is lost
  // and must be set again.
  static void start(const std::string& parameters) { vantrel::ApplicationConfig::getInstance()->init(json(parameters)); }

  // Tests move wallMs directly, in milliseconds; one day is 86400000.
  host::system::FakeClock clock;
};

}  // namespace

// The player is in group 1. A remote value of 0 opens adverts to everyone with a user id, and the
// player's own group does the same. For any other group the start switch must be on and the player
// must not be a payer.
TEST_F(UserDecisions, VideoAdvertsByUserIdRemoteGroupSwitchAndPayer) {
  struct Case {
    const char* start;
    int videoAds;
    int profile;
    bool expected;
  };
  const Case cases[] = {
      {R"({"advideoBanner":true})", 0, 41, false},                  // no real user id
      {R"({"userId":"u1"})", 0, 211, true},                          // remote 0: payers too
      {R"({"userId":"u1","advideoBanner":false})", 2, 41, false},    // another group, switched off
      {R"({"userId":"u1","advideoBanner":true})", 2, 41, true},      // another group, not a payer
      {R"({"userId":"u1","advideoBanner":true})", 2, 211, false},    // another group, a payer
  };
  vantrel::ApplicationConfig::getInstance()->testAB(1);
  for (const Case& c : cases) {
    start(c.start);
    vantrel::ApplicationConfig::getInstance()->testAB(1);  // the group is a key of the replaced map
    vantrel::services::RemoteConfigController::setIntParam("video_ads", c.videoAds);
    EXPECT_EQ(make(R"({"profileType":)" + std::to_string(c.profile) + "}").canSeeVideoAdv(), c.expected) << c.start;
  }
  // The advert shown before a failure has a switch of its own: it is allowed although the general
  // one is off and the remote group is still 2 from the last row.
  start(R"({"userId":"u1","advideoBanner":false,"adPreFailVideoBanner":true})");
  vantrel::ApplicationConfig::getInstance()->testAB(1);
  EXPECT_TRUE(make(R"({"profileType":41})").canSeePrefailVideoAdv());
  // Once the remote value names the player's group, neither the switch being off nor being a payer
  // matters.
  vantrel::services::RemoteConfigController::setIntParam("video_ads", 1);  // the player's own group
  EXPECT_TRUE(make(R"({"profileType":211})").canSeeVideoAdv());

  // Video lives: within the run's limit, and only while lives are missing.
  repository->setGameConfig(json(R"({"videoLifeShowTimesPerSession":2})"));
  const M3User& user = make(R"({"lives":{"lives":3,"maxLives":5}})");
  // The argument is taken as the number already used. With a limit of 2, a count of 2 still passes
  // and 3 does not. Setting it back to 0 afterwards leaves the full lives as the one reason for
  // the last refusal.
  repository->buyLivesByVideo(2);
  EXPECT_TRUE(user.canSeeVideoAdvForLife());
  repository->buyLivesByVideo(3);
  EXPECT_FALSE(user.canSeeVideoAdvForLife());
  repository->buyLivesByVideo(0);
  EXPECT_FALSE(make(R"({"lives":{"lives":5,"maxLives":5}})").canSeeVideoAdvForLife());
}

TEST_F(UserDecisions, CrossPromotionAndPolicy) {
  // The games arrive here as JSON inside a string; further down the same key holds a plain map.
  // Both forms are accepted, and one enabled game is enough.
  start(R"({"relativeGames":"{\"a\":{\"enabled\":true},\"b\":{\"enabled\":false}}","showPolicyDialog":true,"policyVersion":3})");
  // The window is offered when the player has run out of lives; a single remaining life prevents
  // it.
  EXPECT_TRUE(make(R"({"lives":{"lives":0}})").canOpenChangeWindow());
  EXPECT_FALSE(make(R"({"lives":{"lives":1}})").canOpenChangeWindow());
  // A payer passes on a weekend or with the dialog's referrer.
  EXPECT_FALSE(make(R"({"profileType":211,"lives":{"lives":0}})").canOpenChangeWindow());
  // Four days back from Wednesday is Saturday, and the weekend lets the payer through. The clock
  // is then moved forward again, so the next pass can come from the referrer alone.
  clock.wallMs -= 4 * 86400000.0;  // Saturday
  EXPECT_TRUE(make(R"({"profileType":211,"lives":{"lives":0}})").canOpenChangeWindow());
  clock.wallMs += 4 * 86400000.0;
  // The referrer need not equal the dialog's name; it is enough that the text contains it.
  start(R"({"relativeGames":{"a":{"enabled":true}},"ref":"utm=game_change_dialog"})");
  EXPECT_TRUE(make(R"({"profileType":211,"lives":{"lives":0}})").canOpenChangeWindow());
  // Every enabled game already shown: nothing to promote, except on "FB".
  vantrel::windows::GameChangeDialog::showTimesDict() = json(R"({"a":1})");
  EXPECT_FALSE(make(R"({"lives":{"lives":0}})").canOpenChangeWindow());
  vantrel::PlatformInfo::setSocialPlatform("FB");
  EXPECT_TRUE(make(R"({"lives":{"lives":0}})").canOpenChangeWindow());
  // The player's refusal outweighs everything else, the "FB" exception included.
  vantrel::windows::GameChangeDialog::dontShowAgain() = true;
  EXPECT_FALSE(make(R"({"lives":{"lives":0}})").canOpenChangeWindow());

  // Acceptance is needed while the accepted version is below the required one: 2 is below 3, and 3
  // is not. Without showPolicyDialog the question is not asked, even for a player who has accepted
  // nothing.
  start(R"({"showPolicyDialog":true,"policyVersion":3})");
  EXPECT_TRUE(make(R"({"acceptedPolicyVersion":2})").isNeedToAcceptPolicy());
  EXPECT_FALSE(make(R"({"acceptedPolicyVersion":3})").isNeedToAcceptPolicy());
  start(R"({"policyVersion":3})");
  EXPECT_FALSE(make("{}").isNeedToAcceptPolicy());
}

TEST_F(UserRecord, BonusLocationOpenedByStars) {
  // Replaces the fixture's table with the two bonus locations, this time with the stars they need:
  // 2 for 1003 and 5 for 1004.
  LocationManager::parseLocations(json(R"([{"location":1003,"levelBegin":1001,"levelEnd":1003,"exist":true,"isBonus":true,"needStars":2},
      {"location":1004,"levelBegin":1004,"levelEnd":1006,"exist":true,"isBonus":true,"needStars":5}])"));
  // Stars are summed over the levels of a location: 3 for 1003, and 3 + 2 = 5 for 1004.
  const M3User& user = make(R"({"locations":[{"location":1003},{"location":1004}],
      "levels":[{"level":1001,"star":3},{"level":1004,"star":3},{"level":1005,"star":2}]})");
  // Meeting the requirement exactly does not qualify; there has to be at least one star to spare.
  // The result is again the location number less 1000.
  EXPECT_EQ(user.findBonusLocationWhichNeedMinStarsForOpen(), 3);  // 3 - 2 >= 1; 5 - 5 is not
}
