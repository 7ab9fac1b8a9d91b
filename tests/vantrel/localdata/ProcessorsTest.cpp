/*
 * Checks how the user, level, location and shop processors change the loaded player, one call at a
 * time and then as whole level results. The processors work on the data held by the store, and
 * raise its userChanged and levelsChanged flags to tell the next flush what to write. Values are
 * handles onto shared maps, so many tests change a record through a local variable and read it
 * back through a processor. LevelResults adds a small location map, on which wins and losses open
 * levels and locations in sequence.
 */
#include "LocalDataFixture.h"
#include "foundation/errors/Error.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3LocalShopProcessor.h"
#include "vantrel/domain/Reward.h"

using vantrel::domain::BillingItemManager;
using vantrel::domain::LocalUserLevelsProcessor;
using vantrel::domain::LocalUserLocationsProcessor;
using vantrel::domain::M3LocalUserProcessor;
using vantrel::domain::Reward;

namespace localdata {
namespace {

// Starts each test from the loaded sample reply: 10 coins, 3 of 5 lives, and levels 1 and 2 in
// location 1.
class Processors : public LocalStore {
 protected:
  void SetUp() override {
    LocalStore::SetUp();
    store->loadFromResponse(userReply(), true);
    user = store->m3User();
    levels = store->levels();
    locations = store->locations();
  }
  void TearDown() override {
    // The billing items are held statically, so destroying the singletons doesn't empty them.
    BillingItemManager::clear();
    LocalStore::TearDown();
  }
  // The returned Value shares the user's own map: set() or erase() on it changes the stored lives
  // without raising userChanged.
  Value lives() const { return user->getLives(); }

  M3LocalUserProcessor* user = nullptr;
  LocalUserLevelsProcessor* levels = nullptr;
  LocalUserLocationsProcessor* locations = nullptr;
};

TEST_F(Processors, ReservedLifeIsTakenOnlyWhenAsked) {
  // With 3 lives and 1 reserved, remove takes the life (2 left) and clears the reserve. Without
  // remove the reserve is cleared and all 3 lives stay. Zero lives don't go negative, and an empty
  // Value stands for a reply that lacks the field.
  const struct {
    int lives;
    Value reserved;
    bool remove;
    int livesAfter;
    Value reservedAfter;
  } rows[] = {{3, 1, true, 2, 0}, {0, 1, true, 0, 0}, {3, 1, false, 3, 0}, {3, 0, true, 3, 0}, {3, Value(), true, 3, Value()}};
  for (const auto& row : rows) {
    Value map = lives();
    map.set("lives", row.lives);
    if (row.reserved.isNone())
      map.asMap().erase("livesReserved");
    else
      map.set("livesReserved", row.reserved);
    // Cleared for each row, so the check below sees what this one call marked.
    store->userChanged = false;
    user->checkReservedLives(row.remove);
    EXPECT_EQ(lives()["lives"].toInt(), row.livesAfter) << row.lives << " " << row.reserved.toString();
    EXPECT_TRUE(lives()["livesReserved"].deepEquals(row.reservedAfter));
    // A reserve that is present marks the user as changed even when it was 0. A missing field
    // leaves both data and flag alone.
    EXPECT_EQ(store->userChanged, !row.reserved.isNone());
  }
  // The last row left the user without the field, so the reserve is counted up from nothing to 1.
  user->removeLife();
  EXPECT_EQ(lives()["livesReserved"].toInt(), 1);
  EXPECT_EQ(lives()["lives"].toInt(), 3);  // the life itself stays until the level ends
}

TEST_F(Processors, LivesFillUpToTheMaximumAndStampTheRestoration) {
  Value map = lives();
  map.set("lives", 4);
  // The fraction checks the rounding: 1234.6 ms later is stamped as NOW_MS + 1235.
  clock.advance(1234.6);
  // 4 + 3 would be 7, and the maximum of 5 cuts it off.
  user->addLife(3);
  EXPECT_EQ(lives()["lives"].toInt(), 5);
  EXPECT_EQ(lives()["livesRestored"].asNumber(), NOW_MS + 1235);
  map.set("livesRestored", 0);
  user->addLife(1);  // already full: the time is still stamped
  EXPECT_EQ(lives()["lives"].toInt(), 5);
  EXPECT_EQ(lives()["livesRestored"].asNumber(), NOW_MS + 1235);
  map.set("lives", 1);
  // Takes the restoration time from the caller instead of the clock and rounds it too: -500.4
  // becomes -500. The lives go from 1 to 3.
  user->addRestoredLives(2, NOW_MS - 500.4);
  EXPECT_EQ(lives()["lives"].toInt(), 3);
  EXPECT_EQ(lives()["livesRestored"].asNumber(), NOW_MS - 500);
  user->restoreLifes();
  EXPECT_EQ(lives()["lives"].toInt(), 5);
}

TEST_F(Processors, UnlimitedLivesStartNowOrExtendTheRunningOnes) {
  EXPECT_FALSE(user->hasUnlimitedLives());
  // The argument is in seconds and the stored time in milliseconds, so 3600 adds 3600000.
  user->addUnlimitedLives(3600);
  EXPECT_EQ(lives()["unlimitedLifeExpirationTime"].asNumber(), NOW_MS + 3600000);
  EXPECT_TRUE(user->hasUnlimitedLives());
  // The clock hasn't moved, so counting from now would give the same time again. 7200000 shows
  // that the second hour is added to the running expiry.
  user->addUnlimitedLives(3600);
  EXPECT_EQ(lives()["unlimitedLifeExpirationTime"].asNumber(), NOW_MS + 7200000);
  store->userChanged = false;
  user->setUnlimitedLifeExpirationTimer(0);
  EXPECT_FALSE(user->hasUnlimitedLives());
  EXPECT_FALSE(store->userChanged);  // written with the next marked change
  // A reply without the field must read as no unlimited lives.
  lives().asMap().erase("unlimitedLifeExpirationTime");
  EXPECT_FALSE(user->hasUnlimitedLives());
}

TEST_F(Processors, BoostersAreSpentAndGranted) {
  user->useBooster("paw");  // stored as the text "2"
  // deepEquals() against the number 1 checks that the text "2" was counted down and stored back as
  // a number.
  EXPECT_TRUE(user->getBoosters()["paw"].deepEquals(Value(1)));
  // Using a booster that stands at 0 leaves it at 0 and raises no error.
  user->useBooster("move");
  EXPECT_EQ(user->getBoosters()["move"].toInt(), 0);
  // Caught by hand because the message is checked along with the type.
  try {
    user->useBooster("hammer");
    FAIL() << "no error";
  } catch (const foundation::errors::Error& e) {
    EXPECT_STREQ(e.what(), "Unknown booster hammer used");
  }
  // The failed use must not leave an entry behind. addBooster(), in contrast, creates a missing
  // one, as "lollipop" shows.
  EXPECT_FALSE(user->getBoosters().has("hammer"));
  user->addBooster("wand", 3);
  user->addBooster("lollipop", 2);
  EXPECT_EQ(user->getBoosters()["wand"].toInt(), 5);
  EXPECT_EQ(user->getBoosters()["lollipop"].toInt(), 2);
}

TEST_F(Processors, ReplyReplacesRootFieldsWholeAndFollowsUpdatesOnlyAfterOne) {
  // The reply carries the root field "lives", so its "updates" are applied too and the coins
  // become 99.
  EXPECT_TRUE(user->updateFromResponse(json(R"({"lives":{"lives":2},"updates":{"currency":{"coins":99}}})")));
  EXPECT_FALSE(lives().has("maxLives"));  // replaced, not merged
  EXPECT_EQ(user->getCurrency()["coins"].toInt(), 99);
  // "nickname" doesn't count as a root field here. With nothing else at the root the call returns
  // false and the coins under "updates" are ignored.
  EXPECT_FALSE(user->updateFromResponse(json(R"({"updates":{"currency":{"coins":1}},"nickname":"x"})")));
  EXPECT_EQ(user->getCurrency()["coins"].toInt(), 99);
}

TEST_F(Processors, DailyBonusAndSingleValues) {
  // The first two values go into the "counters" map, while the time is kept at the user's root as
  // lastLogin.
  user->updateDailyBonus(4, false, 5000);
  user->updateDailyBonusCurrent(3);
  user->setLoseLifeInfo(7, 8, 9);
  user->updateParam("showStoryline", true);
  const Value u = user->getUser();
  EXPECT_EQ(u["counters"]["loginSeries"].toInt(), 4);
  EXPECT_FALSE(u["counters"]["loginBonus"].toBool());
  EXPECT_EQ(user->getLastLogin(), 5000);
  EXPECT_EQ(u["dailyBonus"]["current"].toInt(), 3);
  EXPECT_EQ(u["levelFirstTotalDie"].toInt(), 9);
  EXPECT_TRUE(u["showStoryline"].toBool());
}

TEST_F(Processors, OfflineRewardsAndPurchasesForCoins) {
  // Coins gain count and extraCount together: 10 + 10 + 5 = 25. The 60 of unlimitedLives are
  // seconds, so the expiry lies 60000 ms ahead.
  store->applyRewards(Reward::listFrom(json(R"([{"name":"coins","count":10,"extraCount":5},{"name":"wand","count":2},
      {"name":"Life","count":1},{"name":"unlimitedLives","count":60},{"name":"feather","count":1}])")));
  EXPECT_EQ(user->getCurrency()["coins"].toInt(), 25);
  EXPECT_EQ(user->getBoosters()["wand"].toInt(), 4);
  EXPECT_EQ(lives()["lives"].toInt(), 4);
  EXPECT_EQ(lives()["unlimitedLifeExpirationTime"].asNumber(), NOW_MS + 60000);
  // The test calls no flush(), so this shows that applyRewards() writes the data file itself.
  EXPECT_EQ(verifiedFile("user.get#data")["currency"]["coins"].toInt(), 25);  // written

  // Rewards may come as a list or as JSON text holding one. The two items cover both forms, and
  // their prices lie on either side of the 25 coins.
  BillingItemManager::parse(json(R"([{"id":"pack","price":25,"rewards":"[{\"name\":\"paw\",\"count\":3}]"},
                                     {"id":"dear","price":26,"rewards":[{"name":"paw","count":9}]}])"));
  store->shop()->buy("dear");  // 25 coins are too few
  EXPECT_EQ(user->getBoosters()["paw"].toInt(), 2);
  // A price equal to the balance is enough. The text "2" for paw counts as a number, so 2 + 3
  // gives 5.
  store->shop()->buy("pack");
  EXPECT_EQ(user->getBoosters()["paw"].toInt(), 5);
  EXPECT_EQ(user->getCurrency()["coins"].toInt(), 0);
  const auto mark = logMark();
  store->shop()->buy("none");
  EXPECT_TRUE(logged("Billing item with name none doesn't exists", mark));
}

TEST_F(Processors, LevelRecordsAreMadeOnceWithTheirDefaults) {
  // The numbers test both sides of the edge: 100000 is still an ordinary level and 100001 a bonus
  // one, and for locations the edge lies between 1000 and 1001.
  const Value bonus = levels->createLevel(100001);
  EXPECT_TRUE(bonus["bonus"].toBool());
  EXPECT_FALSE(levels->createLevel(100000)["bonus"].toBool());
  EXPECT_EQ(bonus["added"].toString(), "2026-12-30");
  EXPECT_EQ(bonus["indexByBoosters"].toInt(), -1);
  // A new record carries no sync mark. The caller sets it where the server has to hear of the
  // level, as openAfterWin() does.
  EXPECT_FALSE(bonus.has("needSync"));
  EXPECT_TRUE(locations->createLocation(1001)["bonus"].toBool());
  EXPECT_FALSE(locations->createLocation(1000)["bonus"].toBool());
  EXPECT_EQ(locations->findLocation(1000)["addedMs"].asNumber(), NOW_MS);

  store->levelsChanged = false;
  // == on two maps asks whether they are the same object, so this fails if a second record was
  // made with equal contents.
  EXPECT_EQ(levels->createLevel(1), levels->findLevel(1));  // the existing record
  EXPECT_FALSE(store->levelsChanged);

  // Counting a try on an unknown level creates its record and leaves attempts at 0. Counting
  // begins with the second call.
  levels->incrementLevelTries(50);
  EXPECT_EQ(levels->findLevel(50)["attempts"].toInt(), 0);  // a new record's first try
  levels->incrementLevelTries(50);
  EXPECT_EQ(levels->findLevel(50)["attempts"].toInt(), 1);
}

TEST_F(Processors, AResultKeepsTheBestValuesAndCountsLossesUntilWon) {
  // A handle onto the stored record, so it shows the effect of each later update without a new
  // lookup.
  Value record = levels->findLevel(2);
  record.set("scores", 1000);
  record.set("star", 3);
  // 3723000 ms are 1 hour, 2 minutes and 3 seconds after 10:00:00.
  clock.advance(3723000);  // 11:02:03
  levels->updateLevelParams(2, false, 0, 0);
  EXPECT_EQ(record["loseStreak"].toInt(), 2);
  // 900 points and 2 stars are below the stored 1000 and 3, so the win sets completed and keeps
  // the better values.
  levels->updateLevelParams(2, true, 900, 2);
  EXPECT_EQ(record["completed"].toInt(), 1);
  EXPECT_EQ(record["scores"].toInt(), 1000);
  EXPECT_EQ(record["star"].toInt(), 3);
  EXPECT_EQ(record["updated"].toString(), "2026-12-30 11:02:03");
  EXPECT_TRUE(record["needSync"].toBool());
  // The level is won by now, so this loss leaves loseStreak at 2. The win after it raises the
  // score to 1200 but not the stars, and completed stays 1 because it is a flag and not a count.
  levels->updateLevelParams(2, false, 0, 0);
  levels->updateLevelParams(2, true, 1200, 1);
  EXPECT_EQ(record["loseStreak"].toInt(), 2);
  EXPECT_EQ(record["completed"].toInt(), 1);
  EXPECT_EQ(record["scores"].toInt(), 1200);
  // Unlike incrementLevelTries(), a result for an unknown level throws and creates no record.
  EXPECT_THROW(levels->updateLevelParams(77, true, 1, 1), foundation::errors::Error);
  EXPECT_FALSE(levels->findLevel(77).isMap());
}

TEST_F(Processors, LocationFlagsAndCompletion) {
  const Value first = locations->completeLocation(1);
  EXPECT_TRUE(first["isChanged"].toBool());
  // first shares the stored record, so this removes the mark from the location itself. Completing
  // it a second time must not bring the mark back.
  first.asMap().erase("isChanged");
  EXPECT_EQ(locations->completeLocation(1), first);
  EXPECT_FALSE(first.has("isChanged"));  // set once
  // Completing an unknown location throws, while the three updates further down just log a line
  // for one.
  EXPECT_THROW(locations->completeLocation(5), foundation::errors::Error);

  locations->updateCatShowed(1, true);
  locations->updateBoolField(1, "mailboxRewarded", true);
  EXPECT_TRUE(first["catShowed"].toBool() && first["mailboxRewarded"].toBool() && first["needSync"].toBool());
  // The mark is erased, not set to false.
  locations->makeLocationSynced(1);
  EXPECT_FALSE(first.has("needSync"));
  const auto mark = logMark();
  locations->updateCatShowed(9, true);
  locations->updateBoolField(9, "showed", true);
  locations->makeLocationSynced(9);
  EXPECT_TRUE(logged("Can't update catShowed. Location 9 doen't exits", mark));
  EXPECT_TRUE(logged("Can't update `showed``. Location 9 doen't exits", mark));
  EXPECT_TRUE(logged("Can't make location synced. Location 9 doen't exits", mark));
}

// The map: location 1 holds levels 1-3 and its bonus location 1001 (levels
// 100001-100002) opens at 7 stars; location 2 holds levels 4-6.
class LevelResults : public Processors {
 protected:
  // The configuration comes after the base set-up because it goes through the repository fetched
  // there. It also gives LocationManager the map that openAfterWin() looks up.
  void SetUp() override {
    Processors::SetUp();
    repository->setGameConfig(json(R"({"restoreDelaySec":1800,"locations":[
        {"location":1,"levelBegin":1,"levelEnd":3,"exist":true,"bonusLocation":1001},
        {"location":1001,"levelBegin":100001,"levelEnd":100002,"exist":true,"isBonus":true,"needStars":7},
        {"location":2,"levelBegin":4,"levelEnd":6,"exist":true}]})"));
  }
  // The local level end, in the order the level calls apply it.
  void levelEnd(int lv, bool won, int score, int stars) {
    // The result is recorded first, since the bonus location opens on the stars stored in the
    // level records, this win's included. A win then gives the reserved life back, and a loss
    // takes it.
    levels->updateLevelParams(lv, won, score, stars);
    user->checkReservedLives(!won);
    if (won) openAfterWin(*levels, *locations, lv);
  }
  // Keeps the stored order and any duplicates, so comparing the list also shows where a record was
  // added and that none was added twice.
  std::vector<int> levelNumbers() const {
    std::vector<int> out;
    for (const Value& r : store->levelsArr.asArray()) out.push_back(r["level"].toInt());
    return out;
  }
  std::vector<int> locationIds() const {
    std::vector<int> out;
    for (const Value& r : locations->locations().asArray()) out.push_back(r["location"].toInt());
    return out;
  }
};

TEST_F(LevelResults, EachResultChangesTheMapAsTheServerDoes) {
  // The rows run in order on one store, each starting from the result of the one before. Levels 1
  // to 3 hold 2 + 2 + 2 = 6 stars after the third row, one short of 7, and winning level 3 again
  // with 3 stars makes it 7.
  const struct {
    const char* what;
    int level;
    bool won;
    int stars;
    std::vector<int> levelsAfter;
    std::vector<int> locationsAfter;
    bool firstCompleted;
    int lives;
  } rows[] = {
      {"a loss counts and costs the reserved life", 2, false, 0, {1, 2}, {1}, false, 2},
      {"a win opens the next level", 2, true, 2, {1, 2, 3}, {1}, false, 2},
      {"the last level with too few stars completes the location and opens the next",
       3, true, 2, {1, 2, 3, 4}, {1, 2}, true, 2},
      {"reaching the stars later opens the bonus location and its first level",
       3, true, 3, {1, 2, 3, 4, 100001}, {1, 2, 1001}, true, 2},
      {"a bonus level opens the next bonus level", 100001, true, 3, {1, 2, 3, 4, 100001, 100002}, {1, 2, 1001}, true, 2},
      {"the last bonus level completes its location and opens nothing",
       100002, true, 3, {1, 2, 3, 4, 100001, 100002}, {1, 2, 1001}, true, 2},
  };
  // Reserves one life, which the loss in the first row takes: 3 becomes 2. The later wins find no
  // reserve and leave the count alone.
  user->removeLife();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    levelEnd(row.level, row.won, 100, row.stars);
    EXPECT_EQ(levelNumbers(), row.levelsAfter);
    EXPECT_EQ(locationIds(), row.locationsAfter);
    EXPECT_EQ(locations->findLocation(1)["completed"].toBool(), row.firstCompleted);
    EXPECT_EQ(lives()["lives"].toInt(), row.lives);
    EXPECT_TRUE(levels->findLevel(row.level)["needSync"].toBool());
    // Written after each row, so an error in what is saved shows at the step that caused it.
    store->flush();
    expectOnDisk(store->userData);
  }
  EXPECT_TRUE(locations->findLocation(1001)["completed"].toBool());
  EXPECT_TRUE(locations->findLocation(1001)["isChanged"].toBool());
  EXPECT_EQ(levels->getStarsFromTo(1, 3), 2 + 2 + 3);
  // What a sync would send, then a server level end clears every mark.
  EXPECT_EQ(store->loadFromLocalDataForSync()["response"]["levels"].size(), 5u);
  // Clears the marks in memory without raising the changed flags. The sync data is read from the
  // saved files, so it still holds five levels: 2, 3, 4, 100001 and 100002.
  store->m3Sync()->makeLevelsAndLocationsSynced();
  EXPECT_EQ(store->loadFromLocalDataForSync()["response"]["levels"].size(), 5u) << "written with the next change";
  // Raised by hand to make the next load write the cleared marks before it reads.
  store->levelsChanged = store->userChanged = true;
  EXPECT_EQ(store->loadFromLocalDataForSync()["response"]["levels"].size(), 0u);
  EXPECT_EQ(store->loadFromLocalDataForSync()["response"]["locations"].size(), 0u);
}

TEST_F(LevelResults, TheBonusLocationOpensAtItsStarThresholdOnce) {
  // Levels 1 and 2 give 6 stars and a new level 3 adds none. One star there reaches the needed 7,
  // and asking again returns nothing because the location is already open.
  levels->findLevel(1).set("star", 3);
  levels->findLevel(2).set("star", 3);
  levels->createLevel(3).set("star", 0);
  EXPECT_TRUE(locations->tryOpenBonusLocation(1).isNone());  // 6 of 7
  levels->findLevel(3).set("star", 1);
  EXPECT_EQ(locations->tryOpenBonusLocation(1)["location"].toInt(), 1001);
  EXPECT_TRUE(locations->tryOpenBonusLocation(1).isNone());
  EXPECT_TRUE(locations->tryOpenBonusLocation(2).isNone());   // no bonus location
  EXPECT_TRUE(locations->tryOpenBonusLocation(44).isNone());  // no configuration
}

TEST_F(LevelResults, ABonusLocationWithoutItsRecordNeverOpens) {
  // Replaces the map with one in which location 1 names bonus location 1005, but no entry
  // describes it.
  repository->setGameConfig(json(R"({"locations":[
      {"location":1,"levelBegin":1,"levelEnd":3,"exist":true,"bonusLocation":1005}]})"));
  levels->findLevel(1).set("star", 3);
  EXPECT_TRUE(locations->tryOpenBonusLocation(1).isNone());
  // Neither the named id nor 0 may end up with a location record when the lookup finds nothing.
  EXPECT_FALSE(locations->findLocation(1005).isMap());
  EXPECT_FALSE(locations->findLocation(0).isMap());
}

}  // namespace
}  // namespace localdata
