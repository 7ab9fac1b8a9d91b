// The map's dialog order: the names one pass requests from the dialog
// manager, on the first map of a run, after a level and otherwise.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <functional>

#include "host/system/DataFolder.h"
#include "host/system/FileLayer.h"
#include "host/system/PreferencesStore.h"
#include "pollek/map/MapVisitFixture.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/domain/UserRewardEvent.h"
#include "vantrel/state/MapStateDialogsServices.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace maptest {
namespace {

using vantrel::domain::LevelResultDO;
using WelcomeBack = vantrel::windows::dialogManager::dialogWindowParams::WelcomeBackWindowParams;

// One entry of the player's special offers. The flag is set apart from the type because the first
// pass goes by it: of four offers with three flagged, a test below gets three dialogs.
Value offer(const char* type, bool comeback) {
  return Value::map({{"actionType", Value(type)}, {"isSpecialOffer", Value(comeback)}});
}

// The player's own location list with both locations in it, for a player who has come as far as
// levels 9 to 12.
Value bothLocations() {
  return Value::array({Value::map({{"location", Value(1)}}), Value::map({{"location", Value(2)}})});
}

// Whether a pass is the first of a run is known to the dialogs helper. The tests therefore work
// with helpers of their own and not with the one that the visit has already used.
struct MapDialogsTest : MapVisit {
  std::string folder;
  // All helpers of a test share this one, so what a case switches on stays on until it is reset.
  std::shared_ptr<vantrel::quests::QuestManager> quests = std::make_shared<vantrel::quests::QuestManager>();

  void SetUp() override {
    MapVisit::SetUp();
    // mkdtemp writes the name it chose over the six X's, so it needs an array it may change and
    // not a string literal.
    char pattern[] = "/tmp/m3-map-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder = pattern;
    // The path is set before the preferences are reloaded, so they are read from the new folder.
    // Local data is opened last, on top of them.
    host::system::DataFolder::setInternalPath(folder);
    host::system::PreferencesStore::reload();
    vantrel::domain::LocalData::init("maptest");
    // The visit's own pass is the run's first; the cases make their own helper.
    livingPlayer(Value::array({level(1, 3)}));
    visit();
  }
  void TearDown() override {
    vantrel::domain::LocalData::getInstance()->clear();
    // This flag belongs to the process, not to a helper. Left set, the rating shown in one test
    // would keep it from appearing in another.
    vantrel::windows::AppRateDialog::isShownedThisSession = false;
    vantrel::domain::BillingItemManager::clear();
    MapVisit::TearDown();
    // The preferences store goes with the run's singletons.
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    host::system::PreferencesStore::reload();
    // The folder is removed only after the singletons have gone and the preferences have been
    // reloaded, so nothing opened on it is still in use.
    host::system::FileLayer::removeTree(folder);
    host::system::DataFolder::setInternalPath("");
  }

  // A new helper has made no pass, so its next showDialogs is the first of a run. It is given the
  // recording dialog manager, the test's level manager and the shared quests.
  std::shared_ptr<TestDialogsHelper> freshHelper() {
    auto h = std::make_shared<TestDialogsHelper>();
    h->_dialogManager = dialogs;
    h->_levelsManager = levels;
    h->_questManager = quests;
    return h;
  }
  // A won level: its record (completed once), the next one open.
  void won(int ended, int opened = 0) {
    // The levels are looked up in the present player, so the player must be made before this.
    // Cleaning first keeps an opened level of an earlier result from staying when opened is 0.
    auto& result = repository->levelResult();
    result.clean();
    result.result(std::string(LevelResultDO::WIN_RESULT));
    result.endedLevel(repository->user()->findLevel(ended));
    if (opened) result.openedLevel(repository->user()->findLevel(opened));
  }
};

TEST_F(MapDialogsTest, EachPassRequestsItsDialogsInTheMapOrder) {
  // The player: levels 1..11 won, 12 open.
  Value played = Value::array({});
  for (int n = 1; n <= 11; ++n) played.asArray().push_back(level(n, 3));
  played.asArray().push_back(level(12, 0, false));
  const Value comebacks = Value::array({offer("Comeback", true), offer("Comeback", true), offer("Comeback", true)});

  // A case runs in this order: the player, a new helper, before, the earlier pass if there is one,
  // the result, and then the pass whose requests are compared.
  struct Case {
    const char* what;
    Value extra;                                // more of the player's record
    std::function<void(MapDialogsTest&, TestDialogsHelper&)> before;  // after any earlier pass
    bool secondPass;                            // a pass runs first, with no result
    std::function<void(MapDialogsTest&)> result;
    std::vector<std::string> requested;
    // With -1 the count must equal the number of requests. Only the leaderboard case differs: one
    // window counted, none requested.
    int counted = -1;  // windows counted, when more than requested here
  };
  const auto none = [](MapDialogsTest&, TestDialogsHelper&) {};
  const auto noResult = [](MapDialogsTest& t) { t.repository->levelResult().clean(); };
  const auto won11 = [](MapDialogsTest& t) { t.won(11, 12); };
  // This bonus is in the first three cases. It shows on the first pass even right after a level,
  // and not on a second pass with or without a result.
  const auto dailyBonus = Value::map({{"dailyBonus", Value::map({{"day", Value(2)}})}});
  const std::vector<Case> cases = {
      {"the first pass of a run, right after a level: the first-show list", dailyBonus, none, false, won11,
       {"DailyBonusTemplate"}},
      {"the after-level list from the second pass on", dailyBonus, none, true, won11, {}},
      {"another pass: the storyline rule alone", dailyBonus, none, true, noResult, {}},
      {"limited rules wait for an empty pass: the first one holds the others back",
       Value::map({{"lives", Value::map({{"lives", Value(5)}})}}),
       [](MapDialogsTest& t, TestDialogsHelper& h) {
         // All three limited rules are ready at once here: the lives notice, the install dialog
         // and the quests. Only the first comes, because each one waits for a pass that has no
         // window yet.
         t.repository->user()->lives()->showUnlimitedExpired(true);
         h.mobileVersion = true;
         t.quests->openDialogAtStart = true;
       },
       false, noResult, {"UnlimitedLifeExpiredDialog"}},
      {"a daily bonus holds every limited rule back", dailyBonus,
       [](MapDialogsTest& t, TestDialogsHelper& h) {
         // The same three conditions as above, but the daily bonus has already taken the pass, so
         // none of them comes.
         t.repository->user()->lives()->showUnlimitedExpired(true);
         h.mobileVersion = true;
         t.quests->openDialogAtStart = true;
       },
       false, noResult, {"DailyBonusTemplate"}},
      {"windows the leaderboard opened itself count and hold the limited rules back", Value::map({}),
       [](MapDialogsTest& t, TestDialogsHelper& h) {
         // The leaderboard's window does not go through the recording manager. The request list
         // stays empty while the count is 1, and the limited rules go by the count.
         h.leaderboardRewards = 1;
         h.mobileVersion = true;
         t.quests->openDialogAtStart = true;
       },
       false, noResult, {}, 1},
      {"the lives notice needs the connection; the install dialog then holds the quests back", Value::map({}),
       [](MapDialogsTest& t, TestDialogsHelper& h) {
         // Without the connection the lives notice is passed over and does not use up the pass.
         // The install dialog is next, and the quests then find a window before them.
         t.repository->user()->lives()->showUnlimitedExpired(true);
         h.connected = false;
         h.mobileVersion = true;
         t.quests->openDialogAtStart = true;
       },
       false, noResult, {"InstallMobDialog"}},
      {"three comeback offers on the first pass", Value::map({{"specialOffer", comebacks}}), none, false, noResult,
       {"WelcomeBackTemplate", "WelcomeBackTemplate", "WelcomeBackTemplate"}},
      {"gifts after a level; a Level1000Completed offer ends the loop",
       Value::map({{"specialOffer", Value::array({offer("Gift", false), offer("Comeback", true),
                                                  offer("Level1000Completed", false), offer("Gift", false)})}}),
       none, true, won11, {"WelcomeBackTemplate", "WelcomeBackTemplate"}},
      {"the app rating after a win on level 11", Value::map({}),
       [](MapDialogsTest&, TestDialogsHelper& h) { h.rateAllowed = true; }, true, won11, {"PopupGameRate"}},
      {"never after a win on level 10", Value::map({}),
       [](MapDialogsTest&, TestDialogsHelper& h) { h.rateAllowed = true; }, true,
       [](MapDialogsTest& t) { t.won(10, 11); }, {}},
      {"not when rated already", Value::map({}),
       [](MapDialogsTest&, TestDialogsHelper& h) {
         // The rating is still allowed and the win is the same as before, so the stored mark alone
         // keeps the dialog away.
         h.rateAllowed = true;
         vantrel::domain::LocalData::getInstance()->setString("rated", std::string("1"));
       },
       true, won11, {}},
      {"the install-mobile dialog never in a mobile build", Value::map({}),
       [](MapDialogsTest&, TestDialogsHelper& h) {
         // With mobileVersion alone this pass would bring the install dialog, as two cases above;
         // setting mobile as well takes it away.
         h.mobileVersion = true;
         h.mobile = true;
       },
       false, noResult, {}},
      {"coming soon once scheduled", Value::map({}),
       [](MapDialogsTest&, TestDialogsHelper& h) { h.scheduleComingSoon(); }, true, won11, {"LastLocationTemplate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    livingPlayer(played, 5, c.extra);
    auto h = freshHelper();
    // The quests object is shared by all cases, so a start dialog switched on in an earlier one
    // would appear here too.
    quests->openDialogAtStart = false;
    c.before(*this, *h);
    if (c.secondPass) {
      // This pass uses up the first-show list, with no result to react to. The case's own settings
      // are already in force, so what the compared pass brings depends on the result set after it.
      repository->levelResult().clean();
      h->showDialogs();
    }
    c.result(*this);
    dialogs->requests.clear();
    h->showDialogs();
    // The start dialog waits its three seconds; nothing else is asked for.
    EXPECT_EQ(requested(), c.requested);
    EXPECT_EQ(h->windowCount(), c.counted >= 0 ? c.counted : static_cast<int>(c.requested.size()));
    // A pass can leave a start dialog waiting on the clock. It is dropped so that it cannot turn
    // up among the requests of a later case.
    h->removeStartDialogDelay();
    // The stored marks go too. The day on which the install dialog was shown would otherwise keep
    // it out of the later case that expects it.
    vantrel::domain::LocalData::getInstance()->clear();
  }
}

TEST_F(MapDialogsTest, ComebackOffersComeOnTopAndOnlyTheLastIsLast) {
  // The gift stands between the comebacks without the flag. The first pass skips it, so four
  // offers give three dialogs, and only the third may be marked as last.
  livingPlayer(Value::array({level(1, 3)}), 5,
               Value::map({{"specialOffer", Value::array({offer("Comeback", true), offer("Gift", false),
                                                          offer("Comeback", true), offer("Comeback", true)})}}));
  auto h = freshHelper();
  dialogs->requests.clear();
  h->showDialogs();
  ASSERT_EQ(dialogs->requests.size(), 3u);
  std::vector<bool> last;
  for (const auto& r : dialogs->requests) {
    EXPECT_TRUE(r.top);
    last.push_back(std::dynamic_pointer_cast<WelcomeBack>(r.params)->isLast);
  }
  EXPECT_EQ(last, (std::vector<bool>{false, false, true}));
  h->removeStartDialogDelay();
}

TEST_F(MapDialogsTest, TheInstallMobileDialogComesOncePerCalendarDay) {
  livingPlayer(Value::array({level(1, 3)}));
  auto h = freshHelper();
  h->mobileVersion = true;
  std::vector<std::string> seen;
  // The first map of the run, then two maps after lost levels.
  for (const char* day : {"2026-12-30", "2026-12-30", "2026-12-31"}) {
    // The day comes from the helper and not from the real calendar, so the change of date can be
    // played through at once.
    h->date = day;
    auto& result = repository->levelResult();
    result.clean();
    // seen has one entry for each finished pass, so it is empty only on the first. The later maps
    // follow a lost level and reach the dialog by the after-level list.
    if (seen.size() > 0) {
      result.result(std::string(LevelResultDO::LOSE_RESULT));
      result.endedLevel(repository->user()->findLevel(1));
    }
    dialogs->requests.clear();
    h->showDialogs();
    // A pass without a request leaves "-", which keeps the entries in step with the days.
    seen.push_back(requested().empty() ? "-" : requested().front());
  }
  // The first pass stores 2026-12-30. The second finds the same day and stays silent; the third
  // finds another day, shows the dialog again and stores 2026-12-31.
  EXPECT_EQ(seen, (std::vector<std::string>{"InstallMobDialog", "-", "InstallMobDialog"}));
  EXPECT_EQ(vantrel::domain::LocalData::getInstance()->getString("install_mob_dialog_shown_date"), "2026-12-31");
  h->removeStartDialogDelay();
}

TEST_F(MapDialogsTest, AnEventRewardStaysClaimableUntilItsDialogClaimsIt) {
  vantrel::domain::BillingItemManager::parse(Value::array({Value::map({{"id", Value("chest1")}})}));
  const double now = repository->timeUtil()->serverTimeMs();
  // The stage belongs to level 1, the level won below, and its reward is ready to be claimed.
  Value stage = Value::map({{"itemId", Value("chest1")}, {"level", Value(1)}, {"stage", Value(1)},
                            {"canClaimReward", Value(true)}});
  livingPlayer(Value::array({level(1, 3), level(2, 0, false)}), 5,
               Value::map({{"chests", Value::map({{"actionId", Value(4)},
                                                   {"actionType", Value("RegularChest")},
                                                   {"expires", Value(now + 100000)},
                                                   {"items", Value::array({stage})}})}}));
  auto h = freshHelper();
  // This first pass is spent without a win, so the next one goes by the after-level list.
  h->showDialogs();
  h->removeStartDialogDelay();
  won(1, 2);
  dialogs->requests.clear();
  h->showDialogs();
  ASSERT_FALSE(requested().empty());
  EXPECT_EQ(requested().front(), "GetEventTemplate");
  auto record = std::dynamic_pointer_cast<vantrel::windows::dialogManager::dialogWindowParams::EventWindowParams>(
      dialogs->requests.front().params);
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->isLast);
  // Asking for the dialog must leave the reward open. If the pass claimed it, the dialog would
  // have nothing left to claim.
  EXPECT_TRUE(repository->user()->chests()->getRewardForLevel(1)->canClaimReward);
  h->removeStartDialogDelay();
}

TEST_F(MapDialogsTest, TheLocationCompleteDialogComesOncePerResult) {
  // Location 2 (levels 9..12) is the last there is: after its last level
  // the result stays for the next pass.
  Value played = Value::array({});
  for (int n = 1; n <= 12; ++n) played.asArray().push_back(level(n, 3));
  livingPlayer(played, 5, Value::map({{"locations", bothLocations()}}));
  // The map from SetUp shows location 1. It is taken down in the usual order so that the completed
  // location 2 can be the one on screen.
  map->unlockStateAssets();
  map->stop();
  map.reset();
  visit(2);
  auto h = freshHelper();
  h->showDialogs();
  h->removeStartDialogDelay();
  // No opened level is named, because level 12 is the last there is.
  won(12);
  // Counting begins after the helper's first pass. Each of the two passes below adds one,
  // including the second, which asks for no dialog.
  int mapStateEvents = 0;
  appEvents->addEventListener(vantrel::state::MapStateDialogsHelper::MAP_WINDOWS_ADDED,
                              foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++mapStateEvents; }));
  std::vector<std::vector<std::string>> passes;
  // The result is not touched between the two passes, so any difference comes from what the first
  // one left behind.
  for (int pass = 0; pass < 2; ++pass) {
    dialogs->requests.clear();
    h->showDialogs();
    passes.push_back(requested());
    EXPECT_EQ(h->leaveMapState(), pass == 0);
  }
  EXPECT_EQ(passes, (std::vector<std::vector<std::string>>{{"LocationCompleteTemplate"}, {}}));
  // The mark that keeps the second pass silent is held in the level result.
  EXPECT_TRUE(repository->levelResult().locationCompleteShown());
  EXPECT_EQ(mapStateEvents, 2);
}

}  // namespace
}  // namespace maptest

namespace maptest {
namespace {

TEST_F(MapDialogsTest, TheStorylineTellsTheStoryOfTheLevelAtHand) {
  auto story = [](const char* trigger, int level) {
    return Value::map({{"trigger", Value(trigger)}, {"level", Value(level)}, {"translationId", Value("story")}});
  };
  const Value records = Value::array({
      Value::map({{"location", Value(1)}, {"levelBegin", Value(1)}, {"levelEnd", Value(8)}, {"exist", Value(true)}}),
      Value::map({{"location", Value(2)}, {"levelBegin", Value(9)}, {"levelEnd", Value(12)}, {"exist", Value(true)}}),
  });
  // One story belongs to the start of level 1 and one to the completion of level 3. The cases then
  // differ only in the player's levels and the result.
  repository->setGameConfig(Value::map({{"storyTexts", Value::array({story("level_start", 1), story("level_complete", 3)})},
                                        {"locations", records}}));
  // The configuration brings its own location records.
  vantrel::location::LocationManager::parseLocations(records);
  using Storyline = vantrel::windows::dialogManager::dialogWindowParams::StorylineWindowParams;
  struct Case {
    const char* what;
    Value levels;
    std::function<void(MapDialogsTest&)> result;
    int level;  // of the story asked for; 0: none
  };
  // Written out by hand because the number of attempts matters: 0 together with no completion
  // means that the level has not been tried.
  const Value fresh = Value::array({Value::map({{"level", Value(1)}, {"star", Value(0)}, {"completed", Value(0)},
                                                {"attempts", Value(0)}})});
  const Value wonThird = Value::array({level(1, 3), level(2, 3), level(3, 2), level(4, 0, false)});
  const std::vector<Case> cases = {
      {"the location's first level, not tried yet", fresh, [](MapDialogsTest& t) { t.repository->levelResult().clean(); }, 1},
      {"a first win with its story", wonThird, [](MapDialogsTest& t) { t.won(3, 4); }, 3},
      {"a first win that names no opened level", wonThird, [](MapDialogsTest& t) { t.won(3); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    livingPlayer(c.levels, 5, Value::map({{"showStoryline", Value(true)}}));
    auto h = freshHelper();
    repository->levelResult().clean();
    // The helper's first pass is used up before the result is set. Its requests are dropped, so
    // only the second pass is judged.
    h->showDialogs();
    c.result(*this);
    dialogs->requests.clear();
    h->showDialogs();
    // Stays null when no story is asked for. Other dialogs of the same pass are ignored, because
    // this test is about the storyline alone.
    std::shared_ptr<Storyline> record;
    for (const auto& r : dialogs->requests)
      if (r.name == "StorylineDialog") record = std::dynamic_pointer_cast<Storyline>(r.params);
    // The last case has the same player and the same win as the one before it, only without an
    // opened level, and that alone takes the story from 3 to 0.
    EXPECT_EQ(record ? record->level : 0, c.level);
    if (record) { EXPECT_EQ(record->items.size(), 2u); }
    h->removeStartDialogDelay();
  }
  // The configuration sits in the repository, so the stories and locations of this test are taken
  // out again.
  repository->setGameConfig(Value::map({}));
}

}  // namespace
}  // namespace maptest

namespace maptest {
namespace {

// A first win on the level that unlocks a booster asks for its dialog with
// the count the configuration gives new players, or -999 when it gives none.
TEST_F(MapDialogsTest, TheBoosterUnlockDialogCarriesTheConfiguredCount) {
  using Unlock = vantrel::windows::dialogManager::dialogWindowParams::BoosterUnlockWindowParams;
  const Value records = Value::array({
      Value::map({{"location", Value(1)}, {"levelBegin", Value(1)}, {"levelEnd", Value(8)}, {"exist", Value(true)}}),
      Value::map({{"location", Value(2)}, {"levelBegin", Value(9)}, {"levelEnd", Value(12)}, {"exist", Value(true)}}),
  });
  // The count serves two checks: 0 means that no dialog may be requested, and any other value,
  // -999 included, must be in the request.
  struct Case {
    const char* what;
    const char* rewards;  // the new player's boosters, as the configuration writes them
    int completed;        // wins of level 3 so far
    int count;            // in the request; 0: no request
  };
  const std::vector<Case> cases = {
      {"the first reward of that name", R"([{"name":"makeIceCream","count":1},{"name":"makeSuper","count":3},)"
                                        R"({"name":"makeSuper","count":7}])", 1, 3},
      {"no reward of that name", R"([{"name":"makeIceCream","count":1}])", 1, -999},
      {"no rewards at all", "", 1, -999},
      {"not a first win", R"([{"name":"makeSuper","count":3}])", 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Value prototype = Value::map({});
    // The rewards go in as text, not as nested values. An empty one leaves the key out altogether,
    // which is a different case from a list without the booster's name.
    if (*c.rewards) prototype.asMap()["boosters"] = Value(c.rewards);
    // makeSuper becomes available at level 3, the level won below. With two rewards of that name,
    // 3 and 7, the first one counts and the request carries 3.
    repository->setGameConfig(Value::map({{"boostersAvailability", Value::map({{"makeSuper", Value(3)}})},
                                          {"userPrototype", Value::array({prototype})},
                                          {"locations", records}}));
    // Level 3 is written out because its number of wins varies: 1 makes the win below a first one,
    // while 2 means it was won before and unlocks nothing.
    livingPlayer(Value::array({level(1, 3), level(2, 3),
                               Value::map({{"level", Value(3)}, {"star", Value(2)}, {"completed", Value(c.completed)}}),
                               level(4, 0, false)}));
    auto h = freshHelper();
    repository->levelResult().clean();
    h->showDialogs();
    h->removeStartDialogDelay();
    won(3, 4);
    dialogs->requests.clear();
    h->showDialogs();
    std::shared_ptr<Unlock> record;
    for (const auto& r : dialogs->requests)
      if (r.name == "BoostersUnlockTemplate") record = std::dynamic_pointer_cast<Unlock>(r.params);
    // A request must be there exactly when a count is expected. A mismatch ends the test here,
    // before the record's fields are compared.
    ASSERT_EQ(record != nullptr, c.count != 0);
    if (record) {
      EXPECT_EQ(record->boosterName, "makeSuper");
      EXPECT_EQ(record->count, c.count);
    }
    h->removeStartDialogDelay();
  }
  repository->setGameConfig(Value::map({}));
}

}  // namespace
}  // namespace maptest
