/*
 * Checks the store as a whole: what it saves, when it writes, and what the next start reads back.
 * Replies and diffs change the user and the level list in memory, the changed flags choose which
 * of the two files flush() writes, and loading flushes first and then joins the files into one
 * reply. A restart is played by destroying all singletons and fetching the store again, after
 * which the old pointer must not be used. Several tests damage files or stop a write midway to
 * show that the saved progress outlives it.
 */
#include <stdexcept>

#include "LocalDataFixture.h"
#include "foundation/display/Stage.h"
#include "host/system/PreferencesStore.h"
#include "vantrel/app/BasePreloader.h"
#include "vantrel/domain/LocalDataConstants.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/UserLocalTimestamp.h"

using host::system::FileLayer;
using vantrel::domain::LocalData;
using vantrel::domain::UserLocalTimestamp;

namespace localdata {
namespace {

using Store = LocalStore;

TEST_F(Store, AUserReplyIsSavedAsTheUserWithoutLevelsAndTheLevelsApart) {
  store->loadFromResponse(userReply(), true);
  // Leaving the levels out must happen on a copy, since the user in memory is still in use.
  EXPECT_TRUE(store->userData["levels"].isArray());  // still whole in memory
  expectOnDisk(store->userData);
  EXPECT_EQ(verifiedFile("user.get#levels")["levels"].size(), 2u);
  // Compares identity: the processor and the store hold the same list, so a level changed through
  // one shows in the other and gets saved.
  EXPECT_EQ(store->levels()->levels(), store->levelsArr);  // one list
}

TEST_F(Store, FlushWritesOnlyWhatChanged) {
  store->loadFromResponse(userReply(), true);
  // Loading has already written both files, so the counts are taken as a base and the tests look
  // at the difference.
  const auto dataWrites = FileLayer::replaceCount(path("user.get#data"));
  const auto levelWrites = FileLayer::replaceCount(path("user.get#levels"));
  store->flush();
  EXPECT_EQ(FileLayer::replaceCount(path("user.get#data")), dataWrites);
  EXPECT_EQ(FileLayer::replaceCount(path("user.get#levels")), levelWrites);

  // Raises the level flag alone, so the data file is not rewritten. Level 2 goes from 1 attempt to
  // 2.
  store->levels()->incrementLevelTries(2);
  store->flush();
  EXPECT_EQ(FileLayer::replaceCount(path("user.get#data")), dataWrites);
  EXPECT_EQ(FileLayer::replaceCount(path("user.get#levels")), levelWrites + 1);
  EXPECT_EQ(verifiedFile("user.get#levels")["levels"][1]["attempts"].toInt(), 2);
}

TEST_F(Store, OfflineUserComesFromTheSavedUserWithItsLevelsJoined) {
  store->loadFromResponse(userReply(), true);
  store->m3User()->addCoins(5);  // not yet written: loading flushes first
  // The reply is built from the files, so 15 coins prove that the 5 added in memory were written
  // before reading.
  const Value reply = store->loadFromLocalData();
  ASSERT_TRUE(reply["response"].isMap());
  EXPECT_EQ(reply["response"]["currency"]["coins"].toInt(), 15);
  EXPECT_EQ(reply["response"]["levels"].size(), 2u);
  EXPECT_NE(reply["response"], store->userData);  // a fresh copy
}

// What the offline "user.get" does on a first start.
TEST_F(Store, FirstOfflineStartBuildsTheUserFromTheTemplateStampedWithServerTime) {
  EXPECT_TRUE(store->loadFromLocalData().isNone());
  // No user has been saved yet, so this answers from the packaged copy in the resource folder.
  const Value tpl = LocalDataProcessor::getSavedResponse("user.template");
  ASSERT_TRUE(tpl["response"].isMap()) << "the demo pack carries the template";
  // With -1 as the time the stamps come out as the clock's current value. They must be set before
  // loadFromResponse(), which saves the user right away.
  UserLocalTimestamp::updateLivesRestored(tpl, -1);
  EXPECT_TRUE(UserLocalTimestamp::updateAllLocationsAdded(tpl, -1));
  EXPECT_TRUE(UserLocalTimestamp::updateAllLevelsAdded(tpl, -1));
  store->loadFromResponse(tpl, true);

  const Value user = store->userData;
  EXPECT_EQ(user["lives"]["livesRestored"].asNumber(), NOW_MS);
  EXPECT_EQ(user["locations"][0]["added"].toString(), "2026-12-30");
  EXPECT_EQ(user["locations"][0]["addedMs"].asNumber(), NOW_MS);
  EXPECT_EQ(user["levels"][0]["added"].toString(), "2026-12-30");
  expectOnDisk(user);
  // The packaged configuration refills those lives.
  repository->setGameConfig(LocalDataProcessor::getSavedResponse("config.game")["response"]);
  EXPECT_EQ(repository->gameConfig()->restoreDelaySec(), 1800);
  // The next start finds it.
  EXPECT_EQ(store->loadFromLocalData()["response"]["lives"]["livesRestored"].asNumber(), NOW_MS);
}

// Saved user present, its levels damaged: the levels come from the backup,
// and the user is never replaced by the template.
TEST_F(Store, DamagedSavedLevelsAreRecoveredFromTheBackupOrLeaveTheUserStanding) {
  store->loadFromResponse(userReply(), true);
  // Takes level 1 from 1 attempt to 2 and, once flushed, makes a second generation of the file.
  // The attempt count then tells which generation was read.
  store->levels()->incrementLevelTries(1);
  store->flush();  // the first level list is now the backup
  const std::string levels = path("user.get#levels");

  // The first 32 characters have the right length but don't match the JSON behind them, so the
  // check value fails and not the parser.
  FileLayer::replace(levels, "0123456789abcdef0123456789abcdef{\"levels\":[]}", levels + ".t");
  Value reply = store->loadFromLocalData();
  ASSERT_TRUE(reply["response"].isMap());
  EXPECT_EQ(reply["response"]["levels"].size(), 2u);
  // 1 is the count from before the flush. 2 would mean the damaged file had been read.
  EXPECT_EQ(reply["response"]["levels"][0]["attempts"].toInt(), 1);  // the backup's generation

  // Now neither copy can be read. The user must still come back, with an empty level list and both
  // failures in the log.
  FileLayer::replace(levels + ".back", "garbage", levels + ".t");
  const auto mark = logMark();
  const auto dataBefore = FileLayer::read(path("user.get#data"));
  reply = store->loadFromLocalData();
  ASSERT_TRUE(reply["response"].isMap()) << "the saved user still answers";
  EXPECT_EQ(reply["response"]["currency"]["coins"].toInt(), 10);
  EXPECT_EQ(reply["response"]["levels"].size(), 0u);
  EXPECT_TRUE(logged("Can't load local user levels", mark));
  EXPECT_TRUE(logged("user.get#levels refused", mark));
  // Loading with lost levels must not rewrite the user's own file.
  EXPECT_EQ(FileLayer::read(path("user.get#data")), dataBefore);

  // Absent files take the same way out as damaged ones, but are logged as missing and not as
  // refused.
  FileLayer::remove(levels);
  FileLayer::remove(levels + ".back");
  EXPECT_TRUE(store->loadFromLocalData()["response"].isMap());
  EXPECT_TRUE(logged("user.get#levels missing", mark));
}

TEST_F(Store, ABadUserReplyChangesAndSavesNothing) {
  store->loadFromResponse(userReply(), true);
  const auto before = FileLayer::read(path("user.get#data"));
  // A null response, a list in place of the map, an error reply and a bare number. Each must leave
  // the user in memory and the file on disk as they were.
  for (const char* bad : {R"({"response":null})", R"({"response":[1,2]})", R"({"error":{"code":3}})", "7"}) {
    store->loadFromResponse(json(bad), true);
    EXPECT_EQ(store->userData["id"].toInt(), 7) << bad;
  }
  EXPECT_EQ(FileLayer::read(path("user.get#data")), before);
}

TEST_F(Store, AStoreWithoutAUserNeverWritesOverTheSavedOne) {
  store->loadFromResponse(userReply(), true);
  const auto before = FileLayer::read(path("user.get#data"));
  // The new store has loaded nothing. With the flag raised by hand, only the lack of a user keeps
  // flush() from replacing the saved file.
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  store = M3LocalUserDataProcessor::getInstance();
  store->userChanged = true;
  store->flush();
  EXPECT_EQ(FileLayer::read(path("user.get#data")), before);
}

// A flush stopped after any step of either write, as a kill would stop it:
// the next start reads the old or the new progress, never nothing.
TEST_F(Store, AnInterruptedFlushLeavesOldOrNewProgressReadable) {
  using Step = FileLayer::Step;
  // The flush writes two files, and each round stops it one step later, so the stop falls in every
  // part of both writes in turn.
  for (const int stopAt : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(stopAt);
    // Each round starts from an empty folder, or the files left by the round before would decide
    // the result.
    FileLayer::removeTree(LocalDataHelper::PATH());
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    vantrel::domain::LocalData::init("app");
    store = M3LocalUserDataProcessor::getInstance();
    store->loadFromResponse(userReply(), true);
    // One change for each file, so that flush() has to write both.
    store->m3User()->addCoins(1);
    store->levels()->incrementLevelTries(2);
    int steps = 0;
    // Throws at step number stopAt. The EXPECT_THROW below therefore also proves that the flush
    // has at least that many steps.
    FileLayer::setFaultHook([&](Step) {
      if (++steps == stopAt) throw testsupport::Interrupted{};
    });
    EXPECT_THROW(store->flush(), testsupport::Interrupted);
    // The hook refers to variables of this round, so it must be gone before they are. Removing it
    // here also keeps it out of the load that follows.
    FileLayer::setFaultHook(nullptr);

    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    vantrel::domain::LocalData::init("app");
    store = M3LocalUserDataProcessor::getInstance();
    const Value user = store->loadFromLocalData()["response"];
    ASSERT_TRUE(user.isMap());
    const int coins = user["currency"]["coins"].toInt();
    // The files are replaced one after the other, so a stop between them can leave new coins
    // beside old attempts. Each value is checked by itself, and either generation will do.
    EXPECT_TRUE(coins == 10 || coins == 11) << coins;
    ASSERT_EQ(user["levels"].size(), 2u);
    const int attempts = user["levels"][1]["attempts"].toInt();
    EXPECT_TRUE(attempts == 1 || attempts == 2) << attempts;
  }
}

TEST_F(Store, ASyncSendsOnlyMarkedRecordsWithoutTheirMark) {
  Value reply = userReply();
  // Value(...) makes a handle that can be changed onto the same list, so the push reaches the
  // reply itself.
  Value(reply["response"]["levels"]).push(json(R"({"level":3,"needSync":true,"star":1})"));
  // A mark of false counts as no mark. Level 2 has no such field at all, which leaves level 3 as
  // the one to send.
  Value(reply["response"]["levels"][0]).set("needSync", false);
  Value(reply["response"]["locations"][0]).set("needSync", true);
  store->loadFromResponse(reply, true);
  const Value sync = store->loadFromLocalDataForSync();
  const Value levels = sync["response"]["levels"];
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0]["level"].toInt(), 3);
  EXPECT_FALSE(levels[0].has("needSync"));
  ASSERT_EQ(sync["response"]["locations"].size(), 1u);
  EXPECT_FALSE(sync["response"]["locations"][0].has("needSync"));
  // The mark is dropped from the copy that is sent. The local one must stay until the server has
  // the record, and makeLevelsAndLocationsSynced() clears it.
  EXPECT_TRUE(store->levelsArr[2]["needSync"].toBool());  // the local marks stay
}

TEST_F(Store, RootDiffMergesMapsAndIgnoresOtherRootKeys) {
  store->loadFromResponse(userReply(), true);
  // The currency map is merged, so the coins change and the gems stay. "lastLogin" is taken over
  // while "nickname" is passed by. The 4 says that neither record list came.
  EXPECT_EQ(store->m3Sync()->applyDiff(json(R"({"currency":{"coins":5},"nickname":"changed","lastLogin":200})")),
            4);
  EXPECT_EQ(store->userData["currency"]["coins"].toInt(), 5);
  EXPECT_EQ(store->userData["currency"]["gems"].toInt(), 2);
  EXPECT_EQ(store->userData["nickname"].toString(), "keep");
  EXPECT_EQ(store->userData["lastLogin"].toInt(), 200);
  store->flush();
  expectOnDisk(store->userData);
}

TEST_F(Store, DiffMaskTellsWhichRecordListsCame) {
  // The base is 4, levels add 2 and locations add 1, so both give 7. The last row shows that the
  // key counts even when its value is not a list.
  const struct {
    const char* diff;
    int mask;
  } rows[] = {{R"({})", 4},
              {R"({"levels":[]})", 6},
              {R"({"locations":[]})", 5},
              {R"({"locations":[],"levels":[]})", 7},
              {R"({"levels":"not a list","locations":7})", 7}};
  store->loadFromResponse(userReply(), true);
  for (const auto& row : rows) EXPECT_EQ(store->m3Sync()->applyDiff(json(row.diff)), row.mask) << row.diff;
}

TEST_F(Store, DiffRecordsUpdateOrCreateLevelsAndLocations) {
  store->loadFromResponse(userReply(), true);
  // Level 2 exists, so the diff is merged into it. Level 9 and location 2 don't, so they are first
  // created with defaults, which is where "opened" and the -1 come from.
  store->m3Sync()->applyDiff(json(R"({"levels":[{"level":2,"completed":1,"star":3},{"level":9,"scores":70}],
                                    "locations":[{"location":2,"completed":true}]})"));
  EXPECT_EQ(store->levels()->findLevel(2)["star"].toInt(), 3);
  EXPECT_EQ(store->levels()->findLevel(2)["attempts"].toInt(), 1);  // kept
  const Value created = store->levels()->findLevel(9);
  EXPECT_EQ(created["scores"].toInt(), 70);
  EXPECT_EQ(created["indexByBoosters"].toInt(), -1);  // the defaults under the diff's values
  EXPECT_TRUE(store->locations()->findLocation(2)["completed"].toBool());
  EXPECT_TRUE(store->locations()->findLocation(2)["opened"].toBool());
  store->flush();
  expectOnDisk(store->userData);
  EXPECT_EQ(verifiedFile("user.get#data")["locations"].size(), 2u);
}

// The merge has no map to descend into: the diff's value stands, logged.
TEST_F(Store, DiffValuesThatDoNotFitTheLocalRecordReplaceItOrAreSkipped) {
  Value reply = userReply();
  Value(reply["response"]).set("billingAction", Value());
  store->loadFromResponse(reply, true);
  const auto mark = logMark();
  // Of the level entries just the last has a whole number as its level. A bare number, a missing,
  // text or fractional level and a null are skipped, and so are both locations. The counts below
  // therefore stay at 2 and 1.
  EXPECT_NO_THROW(store->m3Sync()->applyDiff(json(R"({"lives":5,"billingAction":{"actionId":3},
      "counters":{"loginSeries":{"deep":1}},
      "levels":[7,{"scores":1},{"level":"x"},{"level":2.5},null,{"level":2,"star":1}],
      "locations":[{"opened":false},"x"]})")));
  EXPECT_EQ(store->userData["lives"].toInt(), 5);
  EXPECT_EQ(store->userData["billingAction"]["actionId"].toInt(), 3);
  EXPECT_EQ(store->userData["counters"]["loginSeries"]["deep"].toInt(), 1);
  EXPECT_EQ(store->m3User()->getLives(), Value(5));  // the processor sees the new value
  // Turns lives from the number 5 back into a map. The life added next must land in this new map:
  // 2 + 1 = 3. A processor holding on to the old map would lose it.
  store->m3Sync()->applyDiff(json(R"({"lives":{"lives":2,"maxLives":5}})"));
  store->m3User()->addLife(1);
  EXPECT_EQ(store->userData["lives"]["lives"].toInt(), 3) << "a life added after the diff is kept";
  EXPECT_TRUE(logged("applyDiff :: .lives : replaced a map", mark));
  EXPECT_TRUE(logged("applyDiff :: .billingAction : replaced null", mark));
  EXPECT_TRUE(logged("skipped a level without a level number", mark));
  EXPECT_TRUE(logged("skipped a location without a location id", mark));
  EXPECT_EQ(store->levelsArr.size(), 2u);
  EXPECT_EQ(store->levels()->findLevel(2)["star"].toInt(), 1);
  EXPECT_EQ(store->locations()->locations().size(), 1u);
  store->flush();
  expectOnDisk(store->userData);
}

TEST_F(Store, TheNeedsSyncFlagIsKeptInThePreferencesAndSavedOnChangeOnly) {
  const std::string prefs = host::system::PreferencesStore::filePath();
  // The second call sets the value the flag already has, so the two calls together may replace the
  // preferences file once.
  const auto writes = FileLayer::replaceCount(prefs);
  store->sync()->setLocalChanged(true);
  store->sync()->setLocalChanged(true);
  EXPECT_EQ(FileLayer::replaceCount(prefs), writes + 1);
  EXPECT_EQ(host::system::PreferencesStore::getInt("synclocalChanged"), 1);

  // A new store (a restart) reads the flag back.
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  vantrel::domain::LocalData::init("app");
  store = M3LocalUserDataProcessor::getInstance();
  EXPECT_TRUE(store->sync()->needSync());
  // Clears the flag in memory and in the preferences, and also allows the daily bonus to be taken
  // offline again.
  store->sync()->makeSynced();
  EXPECT_FALSE(store->sync()->needSync());
  EXPECT_EQ(host::system::PreferencesStore::getInt("synclocalChanged"), 0);
  EXPECT_EQ(LocalData::getInstance()->getInt(vantrel::domain::LocalDataConstants::CAN_GET_DAILYBONUS_OFFLINE), 1);
}

TEST_F(Store, RepliesPatchRootFieldsLevelsAndLocations) {
  store->loadFromResponse(userReply(), true);
  // Marks level 2 so that the test can tell a replaced record from a merged one: the reply's
  // "ended" record has no mark, and a merge would have kept it.
  Value(store->levelsArr[1]).set("needSync", true);
  // Four places in a reply carry records: "ended" and "openedLv" for levels, "location" and the
  // doubly nested "rewardBonusLocation" for locations. Level 3 and location 1001 are new and must
  // be added.
  store->updateFromResponse(json(R"({"response":{"lives":{"lives":1,"maxLives":5},
      "ended":{"level":2,"completed":1,"star":1},"openedLv":{"level":3},
      "location":{"location":1,"completed":true},"rewardBonusLocation":{"location":{"location":1001}}}})"));
  EXPECT_EQ(store->m3User()->getLives()["lives"].toInt(), 1);
  EXPECT_FALSE(store->levels()->findLevel(2).has("needSync"));  // replaced whole
  EXPECT_TRUE(store->levels()->findLevel(3).isMap());
  EXPECT_TRUE(store->locations()->findLocation(1)["completed"].toBool());
  EXPECT_TRUE(store->locations()->findLocation(1001).isMap());
  EXPECT_TRUE(store->userChanged && store->levelsChanged);
  store->flush();
  expectOnDisk(store->userData);
}

TEST_F(Store, TheStoreFlushesWhenTheApplicationPauses) {
  auto stage = std::make_shared<foundation::display::Stage>();
  // The stage has to be in place before the store is created anew, since the store made in SetUp()
  // had none to listen on.
  vantrel::app::NativePreloader::rootStage = stage;
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  vantrel::domain::LocalData::init("app");
  store = M3LocalUserDataProcessor::getInstance();
  store->loadFromResponse(userReply(), true);
  store->m3User()->addCoins(1);
  vantrel::app::BasePreloaderEvent pause(vantrel::app::BasePreloaderEvent::ON_PAUSE);
  // Nothing calls flush() here, so the 11 coins on disk come from the store's pause listener.
  stage->dispatchEvent(pause);
  EXPECT_EQ(verifiedFile("user.get#data")["currency"]["coins"].toInt(), 11);
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  // A listener left on the stage would point to a destroyed store, so the store has to take it off
  // when it goes.
  EXPECT_FALSE(stage->hasEventListener(vantrel::app::BasePreloaderEvent::ON_PAUSE));
  // Held statically, so it is cleared here. The fixture's TearDown() doesn't touch it.
  vantrel::app::NativePreloader::rootStage.reset();
}

}  // namespace
}  // namespace localdata
