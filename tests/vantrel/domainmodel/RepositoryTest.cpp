/*
 * Drives the repository singleton through error reporting, game speed, soft updates, booster
 * locks, speech choice, level results and the coin shop, and judges it by what reaches the
 * recording collaborators. The fixture hands the repository a recording dialog manager and routes
 * error tracking into a vector, so a test acts on the repository and then reads those records.
 * Much of the state lives in statics and singletons: SetUp clears the report and dialog lists, and
 * TearDown destroys the singletons so that the next test starts with a new repository. A test that
 * destroys the singletons midway has to fetch the repository again before using it. Statics
 * outside the fixture's reach are put back by the test that changes them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/core/Lumen.h"
#include "display/tween/RepeatTween.h"
#include "foundation/MemoryLog.h"
#include "foundation/errors/Error.h"
#include "foundation/events/Event.h"
#include "foundation/misc/JsonCodec.h"
#include "support/DataFolderFixture.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/domain/SpeakData.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/net/ApiNode.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/state/ExtendedLevelState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/windows/WindowParams.h"
#include "support/RecordingDialogManager.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

using foundation::Value;
using vantrel::location::LocationManager;
using vantrel::net::ApiNode;
using vantrel::services::ConnectDialog;
using vantrel::services::SupportUtil;
using DialogManager = testsupport::RecordingDialogManager;
using namespace vantrel::domain;

namespace {

Value json(const std::string& text) { return vantrel::misc::JsonCodec::jsonDecode(text); }

// Holds the collaborators as members so that a test can inspect them after the repository has used
// them. The dialog manager is shared with the repository, so what the repository requests shows up
// directly in dialogs->requests.
class RepositoryTest : public testsupport::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    repository = M3Repository::getInstance();
    dialogs = std::make_shared<DialogManager>();
    repository->dialogManager(dialogs);
    vantrel::app::Repository::setCommonCoreReady(true);
    // The callback captures this and keeps just the first of its three arguments, the message. It
    // writes into a member, so it must be gone before the fixture object dies; TearDown removes it
    // first.
    vantrel::analytics::Analytics::setErrorTracker([this](const std::string& m, const std::string&, const std::string&) {
      errors.push_back(m);
    });
    // These two lists are static and outlive a test, so entries left by an earlier one would break
    // the exact counts below.
    SupportUtil::sent().clear();
    ConnectDialog::shown().clear();
  }
  // The tracker goes first because it points into this object. The locations are emptied
  // separately, and the singletons are destroyed before the base fixture does its own cleanup.
  void TearDown() override {
    vantrel::analytics::Analytics::setErrorTracker(nullptr);
    vantrel::app::Repository::setCommonCoreReady(false);
    LocationManager::setLocations({});
    SingletonManager::getInstance()->destroyAllSingletons();
    DataFolderTest::TearDown();
  }
  // Builds a server call whose retry and reject handlers are present or absent as asked, which is
  // what errorGame's handling of a "server" error is tested against. The counter is captured as a
  // pointer, so it has to outlive the node; passing none gives a reject handler that does nothing.
  static std::shared_ptr<ApiNode> node(const std::string& name, bool retry, bool reject, int* rejected = nullptr) {
    auto n = std::make_shared<ApiNode>(name);
    if (retry) n->retry = [](ApiNode&) {};
    if (reject) n->reject = [rejected](ApiNode&) {
        if (rejected) ++*rejected;
      };
    return n;
  }

  // Not owned. The pointer is stale after destroyAllSingletons(), so tests that restart midway
  // assign it again from getInstance().
  M3Repository* repository = nullptr;
  std::shared_ptr<DialogManager> dialogs;
  std::vector<std::string> errors;
};

}  // namespace

// The first error uses up the run's one report. The two that follow, one of the same kind and one
// from a server call, must add no tracker message, support message or dialog.
TEST_F(RepositoryTest, OneErrorReportPerRunOutsideServerCalls) {
  auto player = std::make_shared<vantrel::social::SocialUser>();
  player->id = "p42";
  repository->setSocialUser(player);
  // The log is shared and may already have lines, so the search below starts at its present length
  // and sees what errorGame adds.
  const std::size_t mark = foundation::MemoryLog::instance().lines().size();
  repository->errorGame(Value("boom\nstack"), "uncaught_exception");
  bool loggedId = false;
  for (std::size_t i = mark; i < foundation::MemoryLog::instance().lines().size(); ++i)
    loggedId |= foundation::MemoryLog::instance().lines()[i].find("User id: p42") != std::string::npos;
  EXPECT_TRUE(loggedId);
  repository->errorGame(Value("second"), "uncaught_exception");
  // This node could be retried, yet the connect dialog stays closed: after a report has gone out,
  // a server error no longer asks the player.
  repository->errorGame(Value("server"), "server", node("user.get", true, false));
  // The message arrives whole, line break and second line included, and comparing the complete
  // vector also proves that "second" and "server" were not reported.
  EXPECT_EQ(errors, std::vector<std::string>{"boom\nstack"});
  ASSERT_EQ(SupportUtil::sent().size(), 1u);
  EXPECT_EQ(SupportUtil::sent()[0].type, "err");
  EXPECT_TRUE(ConnectDialog::shown().empty());
  ASSERT_EQ(dialogs->requests.size(), 1u);
  EXPECT_EQ(dialogs->requests[0].name, "ErrorTemplate");
  EXPECT_TRUE(dialogs->requests[0].top);
  // The recorded parameters are held by a base pointer. The cast checks that the dialog was given
  // the error type, and the assertion guards the reads that follow.
  const auto params = std::dynamic_pointer_cast<vantrel::windows::ErrorDialogWindowParams>(dialogs->requests[0].params);
  ASSERT_TRUE(params);
  EXPECT_EQ(params->title, "error_title");
  EXPECT_EQ(params->message, "error_message");
  EXPECT_EQ(params->place, "uncaught_exception");
  EXPECT_TRUE(repository->errorSent());
}

// A server error is settled by the call's own handlers: one that can be retried opens the connect
// dialog, one that can be rejected has its reject handler run. Neither counts as the run's report,
// so a later ordinary error still gets through.
TEST_F(RepositoryTest, ServerErrorsAskTheConnectDialogOrRejectAndLeaveTheNextReport) {
  int rejected = 0;
  repository->errorGame(Value("timeout"), "server", node("user.get", true, false));
  repository->errorGame(Value("timeout"), "server", node("level.end", false, true, &rejected));
  EXPECT_EQ(ConnectDialog::shown().size(), 1u);
  EXPECT_EQ(rejected, 1);
  EXPECT_TRUE(SupportUtil::sent().empty());
  EXPECT_FALSE(repository->errorSent());
  repository->errorGame(Value("later"), "uncaught_exception");
  EXPECT_TRUE(repository->errorSent());
  EXPECT_EQ(errors.back(), "later");

  // The log call itself only loses its handlers.
  auto log = node("social.log", true, true);
  // The count is taken before the restart because errors belongs to the fixture and survives it,
  // while the flag read by errorSent() starts afresh with the new repository.
  const std::size_t before = errors.size();
  SingletonManager::getInstance()->destroyAllSingletons();
  repository = M3Repository::getInstance();
  // The node has both handlers, but for "social.log" they are dropped and nothing is reported. The
  // test keeps its own shared pointer in order to look at the node afterwards.
  repository->errorGame(Value("net"), "server", log);
  EXPECT_FALSE(log->retry || log->reject);
  EXPECT_EQ(errors.size(), before);
}

// Three special inputs: a known harmless text that is logged and skipped without using up the
// report, a missing error value, and an error object in place of a text.
TEST_F(RepositoryTest, MessagesByKindHarmlessTextsAndThrowingTrackers) {
  repository->errorGame(Value("Value was Char.MaxValue or less than Char.MinValue"), "uncaught_exception");
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(repository->errorSent());
  EXPECT_NE(foundation::MemoryLog::instance().lines().back().find("Skipping error: "), std::string::npos);

  // Replaces the fixture's recorder with one that throws. errorGame must contain the exception and
  // still mark the report as sent, and from here on the result is read from
  // Analytics::lastError(), since errors no longer receives anything.
  vantrel::analytics::Analytics::setErrorTracker([](const std::string&, const std::string&, const std::string&) {
    throw std::runtime_error("tracker down");
  });
  EXPECT_NO_THROW(repository->errorGame(Value(), "Lumen Error"));
  // An empty value is reported as "UnknownError", followed by a colon and the place that was
  // passed in.
  EXPECT_EQ(vantrel::analytics::Analytics::lastError(), "UnknownError:Lumen Error");
  EXPECT_TRUE(repository->errorSent());

  // The report above has been spent, so a new repository is needed for the next error to be
  // reported. The throwing tracker is still installed.
  SingletonManager::getInstance()->destroyAllSingletons();
  repository = M3Repository::getInstance();
  repository->errorGame(foundation::errors::Error("bad"), "loader");
  EXPECT_EQ(vantrel::analytics::Analytics::lastError(), "stackTrace:");
}

// Speeds below the floor are raised to it, and listeners hear about changes of speed, not about
// calls.
TEST_F(RepositoryTest, GameSpeedAspectAndUpdatePopup) {
  int changes = 0;
  // The listener holds a reference to a local and stays registered until TearDown destroys the
  // repository, so nothing may raise "speedChanged" after the test body ends.
  auto listener = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++changes; });
  repository->addEventListener("speedChanged", listener);
  repository->setGameSpeed(-1);
  EXPECT_FLOAT_EQ(static_cast<float>(lumen::core::Lumen::globalTimeScale), 0.001f);
  repository->setGameSpeed(0);
  // Two calls, one event: -1 and 0 count as a single change between them. Going to 1 afterwards is
  // the second.
  EXPECT_EQ(changes, 1);
  repository->setGameSpeed(1);
  EXPECT_EQ(changes, 2);

  // 1024 / 768 is 1.33, exactly 4:3. 1280 / 800 is 1.6 and must not pass for it.
  repository->stageWidth(1024);
  repository->stageHeight(768);
  EXPECT_TRUE(repository->is4x3());
  repository->stageWidth(1280);
  repository->stageHeight(800);
  EXPECT_FALSE(repository->is4x3());

  // The reason is appended to the text keys, so "client_reload" selects its own title and message.
  // This reason opens a forced window and closes one dialog on the way.
  EXPECT_TRUE(repository->openSoftUpdate("client_reload"));
  ASSERT_EQ(dialogs->requests.size(), 1u);
  EXPECT_TRUE(dialogs->requests[0].forced);
  const auto update = std::dynamic_pointer_cast<vantrel::windows::GameUpdateParams>(dialogs->requests[0].params);
  EXPECT_EQ(update->title, "softUpdate_title_client_reload");
  EXPECT_EQ(update->message, "softUpdate_message_client_reload");
  EXPECT_TRUE(update->forceUpdate);
  EXPECT_EQ(dialogs->closed, 1);
}

// A booster is locked while its unlock level lies beyond the player's last level. Level 0 and a
// name missing from the table both mean that it is available.
TEST_F(RepositoryTest, BoosterLocksFollowTheUnlockLevels) {
  // A fragment without outer braces, spliced into several configurations below. It places levels 1
  // to 20 in location 1, which the last level is worked out from.
  const std::string locations = R"("locations":[{"location":1,"levelBegin":1,"levelEnd":20,"exist":true}])";
  repository->setGameConfig(json(R"({"boostersAvailability":{"wand":5,"paw":12,"move":0},)" + locations + "}"));
  // Five completed levels make 6 the last level: wand (5) is open and paw (12) is locked.
  repository->setUser(json(R"({"locations":[{"location":1}],"levels":[{"level":1,"completed":1},{"level":2,"completed":1},
      {"level":3,"completed":1},{"level":4,"completed":1},{"level":5,"completed":1}]})"));
  EXPECT_EQ(repository->getLockBoosters(), std::vector<std::string>{"paw"});
  EXPECT_TRUE(repository->availableBooster("move"));
  EXPECT_TRUE(repository->availableBooster("wand"));
  EXPECT_TRUE(repository->availableBooster("nothing"));
  EXPECT_FALSE(repository->availableBooster("paw"));
  EXPECT_EQ(repository->getNextUnLockBooster(), "paw");  // last level 6
  // Wand unlocks at 5, and level 5 has been completed once. The second completion recorded next
  // takes the answer away, so the unlock is announced for a first win and not for a replay.
  EXPECT_EQ(repository->unlockBoosterOnCurrentLevel(5), "wand");
  repository->user()->updateLevel(json(R"({"level":5,"completed":2})"));
  EXPECT_FALSE(repository->unlockBoosterOnCurrentLevel(5).has_value());

  // With four completed levels the last level is 5, the very level where wand unlocks. The
  // next-booster query includes that level, hence wand and not paw.
  repository->setUser(json(R"({"locations":[{"location":1}],"levels":[{"level":1,"completed":1},{"level":2,"completed":1},
      {"level":3,"completed":1},{"level":4,"completed":1}]})"));
  EXPECT_EQ(repository->getNextUnLockBooster(), "wand");  // 5 >= 5
  repository->setGameConfig(json(R"({"boostersAvailability":{"paw":7,"move":7,"lollipop":30},)" + locations + "}"));
  EXPECT_EQ(repository->getNextUnLockBooster(), "move");  // the board list's order breaks the tie
  // Wand at 3 lies behind last level 5, so there is no next booster and the optional stays empty.
  repository->setGameConfig(json(R"({"boostersAvailability":{"wand":3},)" + locations + "}"));
  EXPECT_FALSE(repository->getNextUnLockBooster().has_value());
  repository->setGameConfig(json(R"({})"));  // no unlock levels at all
  EXPECT_TRUE(repository->getLockBoosters().empty());
}

// The candidates are filtered by test group, sorted by location, and picked by the second argument
// modulo their number.
TEST_F(RepositoryTest, SpeechRoomChoice) {
  repository->setGameConfig(json(R"({"actorSpeech":[{"id":1,"location":0,"testAB":0},{"id":2,"location":3,"testAB":1},
      {"id":3,"location":2},{"id":4,"location":1},{"id":5,"location":1}]})"));
  // The record with location 0 answers when the first argument is 11. For 4 it is no candidate,
  // which is why the last check, where it is the sole record, gives null.
  EXPECT_EQ(repository->getSpeakData(11, 3, 2)->id, 1);
  EXPECT_EQ(repository->getSpeakData(4, 3, 1)->id, 2);
  // Group 0 sees the locations 2, 1, 1 (not the group-1 record): sorted 1, 1, 2.
  EXPECT_EQ(repository->getSpeakData(4, 9, 0)->id, 4);  // 9 mod 3 = 0
  // 10 mod 3 = 1 takes the second of the sorted locations 1, 1, 2. Ids 4 and 5 share location 1,
  // so this result depends on a stable sort.
  const auto picked = repository->getSpeakData(4, 10, 0);
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->location, 1);
  EXPECT_EQ(picked->id, 5);  // the sort keeps the configuration's order
  repository->setGameConfig(json(R"({"actorSpeech":[{"id":1,"location":0}]})"));
  EXPECT_EQ(repository->getSpeakData(4, 9, 0), nullptr);
}

// The window may show when there is no state manager and while a level state is not yet
// initialized; an initialized level blocks it.
TEST_F(RepositoryTest, SoftUpdateGateAndStaticReload) {
  EXPECT_TRUE(repository->isSoftUpdateWindowAllowedToShowNow());
  auto states = std::make_shared<vantrel::state::StateManager>();
  repository->stateManager(states);
  auto level = std::make_shared<vantrel::state::ExtendedLevelState>(3, nullptr);
  states->currentState(level);
  EXPECT_TRUE(repository->isSoftUpdateWindowAllowedToShowNow());
  level->initialized(true);
  EXPECT_FALSE(repository->isSoftUpdateWindowAllowedToShowNow());
  repository->selectedLevel("lvl3");
  EXPECT_EQ(json(repository->getAboutData())["state"].asString(), "level_state");
  EXPECT_EQ(json(repository->getAboutData())["level"].asString(), "lvl3");

  // The player's furthest location is 6. With locations existing up to 7 the reload is offered,
  // and with 8, two ahead, it is not. The initialized level is still the current state, so
  // openSoftUpdate itself does not refuse because of it.
  for (const auto& [lastExisting, opens] : std::vector<std::pair<int, bool>>{{7, true}, {8, false}}) {
    std::string locations = "[";
    for (int id = 1; id <= lastExisting; ++id) locations += (id > 1 ? "," : "") + std::string("{\"location\":") + std::to_string(id) + ",\"exist\":true}";
    LocationManager::parseLocations(json(locations + "]"));
    repository->setUser(json(R"({"locations":[{"location":5},{"location":6}]})"));
    // Emptied on each pass so that the size below speaks for this call alone.
    dialogs->requests.clear();
    EXPECT_EQ(repository->openSoftUpdate("static_reload"), opens) << lastExisting;
    EXPECT_EQ(dialogs->requests.size(), opens ? 1u : 0u);
  }
}

// Covers what clean() forgets and what it keeps, then that a restart leaves nothing of the old
// repository behind.
TEST_F(RepositoryTest, LevelResultAndRestart) {
  LevelResultDO& result = repository->levelResult();
  auto level = std::make_shared<UserLevel>(json(R"({"level":9})"));
  result.endedLevel(level);
  result.previousStar(2);
  result.result(LevelResultDO::WIN_RESULT);
  // Clearing the ended level leaves lastEndedLevel on the previous one; setting null must not
  // overwrite it.
  result.endedLevel(nullptr);
  EXPECT_EQ(result.lastEndedLevel, level);
  result.endedLevel(level);
  // clean() drops the ended level and the result, but lastEndedLevel and the previous star count
  // survive it.
  result.clean();
  EXPECT_FALSE(result.endedLevel());
  EXPECT_FALSE(result.result().has_value());
  EXPECT_EQ(result.lastEndedLevel, level);
  EXPECT_EQ(result.previousStar(), 2);

  // A restart destroys in registration order, the registry first, and the
  // next start builds everything afresh.
  LocalData::init("app");
  // A mark on the old object: reading 0 after the restart proves that the repository was rebuilt
  // and not reused.
  repository->sesionAttempt = 4;
  SingletonManager* registry = SingletonManager::getInstance();
  // The registry destroys itself along with the rest. From here on registry, repository and the
  // result reference are dangling and must not be touched.
  registry->destroyAllSingletons();
  EXPECT_EQ(LocalData::getInstance(), nullptr);
  EXPECT_NE(SingletonManager::getInstance(), nullptr);
  EXPECT_EQ(M3Repository::getInstance()->sesionAttempt, 0);
  // Relies on the line before, which created the repository; counted earlier, the number would
  // differ.
  EXPECT_EQ(SingletonManager::getInstance()->count(), 2u);  // itself and the new repository
}

// Offline, the connect dialog takes the place of the shop. Online, billing and video support
// decide which dialog opens.
TEST_F(RepositoryTest, CoinShopByConnectionBillingAndVideo) {
  using vantrel::services::SocialApi;
  using vantrel::services::VideoAdManager;
  ConnectDialog::offline() = true;
  repository->showCoinsDialog();
  EXPECT_EQ(ConnectDialog::offlineShown(), 1);
  EXPECT_TRUE(dialogs->requests.empty());
  ConnectDialog::offline() = false;
  struct Case {
    bool billing, video;
    const char* dialog;
  };
  // Neither way to get coins leads to the notice, video alone to the video shop, and billing to
  // the full shop, here with video available as well.
  for (const Case& c : {Case{false, false, "AdNotAvaliable"}, Case{false, true, "ShopCoinVideo"},
                        Case{true, true, "ShopCoinTemplate"}}) {
    SocialApi::billingSupported() = c.billing;
    VideoAdManager::available() = c.video;
    dialogs->requests.clear();
    // Passing a callback is what makes the request carry ShopCoinsWindowParams; the call without
    // one, after the loop, carries null.
    repository->showCoinsDialog([](const Value&) {});
    ASSERT_EQ(dialogs->requests.size(), 1u);
    EXPECT_EQ(dialogs->requests[0].name, c.dialog);
    EXPECT_TRUE(std::dynamic_pointer_cast<vantrel::windows::ShopCoinsWindowParams>(dialogs->requests[0].params));
  }
  dialogs->requests.clear();
  repository->showCoinsDialog();
  EXPECT_EQ(dialogs->requests[0].params, nullptr);
  // These flags are statics that the fixture does not reset, so they are put back here for the
  // tests that follow.
  SocialApi::billingSupported() = false;
  VideoAdManager::available() = false;
  ConnectDialog::offlineShown() = 0;
}
