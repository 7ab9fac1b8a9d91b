/*
 * Drives the preloader from reading its configuration to the running main class, on an engine that
 * is stepped frame by frame. A test first places the built-in copy and, where needed, a saved one,
 * then calls start(), which reads them and begins the connection check. The frames that follow
 * deliver the ping's result, create the main class, fill the bar and run the stuck timers. Because
 * the ping's answer, the frame count and the wall clock are all set by the test, each time limit
 * can be checked just before and just after it. Much of the observed state is static, so loops
 * over cases rebuild the fixture between rounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vantrel/appshell/PreloaderFixture.h"
#include "display/core/Lumen.h"
#include "display/display/Stage.h"
#include "display/events/KeyboardEvent.h"
#include "host/engine/Application.h"
#include "host/engine/Camera.h"
#include "host/engine/Input.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/loader/nativeLoaders/NetworkLoadingItem.h"
#include "vantrel/services/CoroutineScheduler.h"

using apptest::PreloaderTest;
using apptest::signed_;
using vantrel::ApplicationConfig;
using vantrel::app::BasePreloader;
using vantrel::app::DeviceServices;
using vantrel::app::InternetExtension;
using vantrel::app::Repository;

namespace {

// The empty serverVersion and the absent socialPlatform are deliberate: both exercise replacement
// values. The key and token texts are distinctive so that they can be searched for in the log.
const std::string BUILT_IN =
    R"({"response":{"apiHost":"https://api.good","mode":"qa","serverVersion":"",)"
    R"("mrgsId":5,"mrgsKey":"MRGS-SECRET","appId":"demo","appType":"mobile","token":"TOKEN-B"}})";

TEST_F(PreloaderTest, TheBuiltInCopyComesFirstThenTheVerifiedConfiguration) {
  builtIn(signed_(BUILT_IN));
  // Taken before the start, so that the search below covers the lines of this start and none from
  // earlier tests.
  const auto mark = logMark();
  start();
  EXPECT_EQ(InternetExtension::PING_URL, "https://api.good/ping");
  EXPECT_EQ(vantrel::domain::LocalDataHelper::mode, "qa");
  EXPECT_EQ(DeviceServices::serverVersion, "unkwnown");
  EXPECT_TRUE(DeviceServices::consoleGesture);
  EXPECT_TRUE(DeviceServices::analyticsBridgeReady);
  EXPECT_EQ(ApplicationConfig::getInstance()->appId(), "demo");
  EXPECT_EQ(*ApplicationConfig::getInstance()->apiHost(), "https://api.good");
  // The map lacked "socialPlatform": the built-in copy's default, "GP" off iOS.
  EXPECT_EQ(ApplicationConfig::getInstance()->getParameter("socialPlatform").toString(), "GP");
  EXPECT_TRUE(ApplicationConfig::isMobile());
  EXPECT_TRUE(DeviceServices::supportLogs.empty());
  // No frame has run yet, so everything checked here was done inside start() itself.
  EXPECT_EQ(preloader->milestones, (std::vector<std::string>{"PreloaderInit"}));
  EXPECT_EQ(host::engine::Application::targetFrameRate(), 60);
  EXPECT_FALSE(host::engine::Application::consoleVisible());
  EXPECT_TRUE(Repository::getInstance()->isMobile());
  const std::string log = joinedLog(mark);
  // Finding these two lines shows that the log was really captured; without them the absence of
  // the key and the token would prove nothing.
  EXPECT_NE(log.find("Data path "), std::string::npos);
  EXPECT_NE(log.find("Build version "), std::string::npos);
  EXPECT_EQ(log.find("MRGS-SECRET"), std::string::npos);
  EXPECT_EQ(log.find("TOKEN-B"), std::string::npos);
}

TEST_F(PreloaderTest, DamagedOrIncompleteCopiesFallBackInOrderAndNeverChooseTheServer) {
  struct Case {
    const char* name;
    std::string builtIn;
    std::string saved;  // empty: none
    std::vector<std::string> messages;
    std::string apiHost;  // what the configuration ends with
    std::string appId;
  };
  // Differs from the built-in copy in both server and appId, so the end result shows which copy
  // each value came from.
  const std::string evil = R"({"response":{"apiHost":"https://evil","appId":"edited","token":"TOKEN-S"}})";
  // In the first case the saved copy fails its hash check and is then read without it: appId
  // becomes "edited", yet apiHost stays with the signed built-in copy. In the third case the
  // built-in copy itself fails the check, so appId "demo" is taken from it but apiHost ends up
  // empty. The last two leave nothing usable, and both values are empty.
  const Case cases[] = {
      {"saved file edited", signed_(BUILT_IN), "0123456789abcdef0123456789abcdef" + evil,
       {"config.launchVars is empty!", "try get local config.launchVars without hash check"}, "https://api.good",
       "edited"},
      {"saved reply without response", signed_(BUILT_IN), signed_(R"({"other":1})"),
       {"config.launchVars['response'] is empty!", "try get local config.launchVars without hash check"}, "https://api.good",
       ""},
      {"built-in copy edited, nothing saved", "0123456789abcdef0123456789abcdef" + BUILT_IN, "",
       {"local config.launchVars is empty!", "try get embed config.launchVars without hash check"}, "", "demo"},
      {"built-in copy damaged", "0123456789abcdef0123456789abcdef{not json", "",
       {"embed config.launchVars is empty!"}, "", ""},
      {"built-in copy without response", "0123456789abcdef0123456789abcdef{\"response\":7}", "",
       {"embed config.launchVars['response'] is empty!"}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs untouched static state, so the fixture is taken down and set up again by
    // hand. The framework's own TearDown() then cleans up after the last case.
    TearDown();
    SetUp();
    builtIn(c.builtIn);
    if (!c.saved.empty()) saved(c.saved);
    const auto mark = logMark();
    // Damaged files are reported through the log and the support entry checked below, and must not
    // end the start with an exception.
    ASSERT_NO_THROW(start());
    const std::string log = joinedLog(mark);
    for (const std::string& m : c.messages) EXPECT_NE(log.find(m), std::string::npos) << m << "\n" << log;
    EXPECT_NE(log.find("local config.launchVars:"), std::string::npos);
    EXPECT_EQ(log.find("TOKEN-"), std::string::npos) << log;
    EXPECT_EQ(DeviceServices::supportLogs, (std::vector<std::string>{"launchVars"}));
    ApplicationConfig* config = ApplicationConfig::getInstance();
    // An unset value and an empty one both compare equal to "" here.
    EXPECT_EQ(config->apiHost().value_or(""), c.apiHost);
    EXPECT_EQ(config->appId().value_or(""), c.appId);
    // Wrong kinds read as their defaults.
    EXPECT_EQ(config->testAB(), 0);
  }
}

TEST_F(PreloaderTest, NoBuiltInCopyStopsTheStart) {
  builtIn("");
  // builtIn() is called first for its folder layout and registration; deleting the file then
  // leaves the copy itself as the one thing that is missing.
  std::filesystem::remove(folder + "/builtin/Dynamic/commands/config.launchVars.bytes");
  make();
  // Caught by hand because the message is part of what is checked, not just the type of the
  // exception.
  try {
    preloader->start();
    FAIL() << "started";
  } catch (const foundation::errors::Error& e) {
    EXPECT_EQ(std::string(e.what()), "Use dynamic downloader to download commands from server");
  }
  EXPECT_EQ(preloader->lumen(), nullptr);
  EXPECT_NO_THROW(frames(2));  // the frame poll does nothing without a display list
}

TEST_F(PreloaderTest, LoadRoutinesStepEveryFrameFromTheStartUntilTheHostComponentGoes) {
  using vantrel::services::CoroutineScheduler;
  builtIn(signed_(BUILT_IN));
  start();
  // An empty server version in the configuration is sent as this.
  EXPECT_EQ(vantrel::loader::nativeLoaders::NetworkLoadingItem::SERVER_VERSION, "unkwnown");
  int steps = 0;
  CoroutineScheduler::StartCoroutine([&]() -> std::optional<vantrel::services::Yield> {
    ++steps;
    // The wait of 0.01 s is shorter than a frame of about 0.0167 s, so it has run out by the next
    // frame and five frames give five steps. The routine never finishes by itself, so its
    // disappearance below can be put down to the destroyed host component.
    return vantrel::services::Yield::waitSeconds(0.01);
  });
  frames(5);
  EXPECT_EQ(steps, 5);
  object->destroy();
  object.reset();
  EXPECT_FALSE(CoroutineScheduler::instance().HasCoroutines());
  // A static that the fixture does not restore, so it is put back here for later tests.
  vantrel::loader::nativeLoaders::NetworkLoadingItem::SERVER_VERSION = "unknown";
}

TEST_F(PreloaderTest, TheMainClassIsCreatedOnceOnTheFirstCheckResult) {
  builtIn(signed_(BUILT_IN));
  for (std::optional<bool> result : {std::optional<bool>(true), std::optional<bool>(false)}) {
    SCOPED_TRACE(result ? (*result ? "success" : "failure") : "none");
    TearDown();
    SetUp();
    builtIn(signed_(BUILT_IN));
    // Holding the answer back separates the start from the check's result, so the three frames
    // before it can show that no main class exists and keys are still off.
    ping(std::nullopt);
    start();
    frames(3);
    EXPECT_EQ(created, 0);
    EXPECT_FALSE(preloader->keysEnabled());
    answer = result;
    frames(1);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(preloader->keysEnabled());
    EXPECT_EQ(InternetExtension::isConnectionAvaliable(), *result);
    // The opposite answer arrives after the check has ended. It must neither create a second main
    // class nor cause another ping, which the single URL in pinged confirms.
    answer = !*result;
    frames(10);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(pinged, (std::vector<std::string>{"https://api.good/ping"}));
  }
}

TEST_F(PreloaderTest, AnUnansweredPingTimesOutAfterSixSecondsWhileTheBarFillsToThirtyPercent) {
  builtIn(signed_(BUILT_IN));
  ping(std::nullopt);
  start();
  ASSERT_NE(preloader->progressBar(), nullptr);
  EXPECT_DOUBLE_EQ(preloader->currentProgress(), 0);
  frames(180);  // 3 s
  EXPECT_EQ(created, 0);
  // A fill at constant speed would stand at 15 after half of the six seconds; being above that
  // shows that the bar starts fast and slows down.
  EXPECT_GT(preloader->currentProgress(), 15);
  EXPECT_LT(preloader->currentProgress(), 30);
  // Together with the first 180 this makes 361 frames, about 6.02 s. The extra frame carries the
  // sum past the limit whatever the rounding of 1/60.
  frames(181);
  EXPECT_EQ(created, 1);
  EXPECT_FALSE(InternetExtension::isConnectionAvaliable());
  EXPECT_NEAR(preloader->currentProgress(), 30, 0.5);
  EXPECT_FALSE(preloader->fakeProgressRunning());
}

TEST_F(PreloaderTest, StuckReportsAfterTwentyAndTwentyFiveSeconds) {
  builtIn(signed_(BUILT_IN));
  start();
  // Lets the failing ping of the fixture create the main class, which is where the reports arrive.
  frames(2);
  ASSERT_TRUE(app);
  frames(60 * 19);
  EXPECT_TRUE(app->logs.empty());
  // 19 s were still silent; another 61 frames bring the time just past 20 s.
  frames(61);
  EXPECT_EQ(app->logs, (std::vector<std::string>{"stuck"}));
  EXPECT_TRUE(preloader->stuck());
  preloader->cancelStackCheck();
  frames(60 * 20);
  // The 20 s spent before this call must not count. After it 24 s pass in silence, and 61 more
  // frames reach about 25.02 s, when the second report is due.
  preloader->reserStateStackTimer();  // a load task reported: a fresh 25 s
  frames(60 * 24);
  EXPECT_EQ(app->logs.size(), 1u);
  frames(61);
  EXPECT_EQ(app->logs, (std::vector<std::string>{"stuck", "stuck_state"}));
  EXPECT_EQ(preloader->milestones.back(), "PreloaderStackState");

  // Cancelled in time: nothing more.
  preloader->cancelStackCheck();
  preloader->cancelStateStackCheck();
  // 1800 frames of one second each, far beyond both limits, so a timer that was still running
  // would have reported.
  frames(60 * 30, 1.0);
  EXPECT_EQ(app->logs.size(), 2u);
}

TEST_F(PreloaderTest, TheBarMovesToItsTargetNeverBackExceptToZero) {
  builtIn(signed_(BUILT_IN));
  ping(std::nullopt);
  start();
  vantrel::app::BaseProgressBar* bar = preloader->progressBar();
  bar->progress(0.5);
  // The bar is advanced by hand and no engine frames run in this test, so the listed times are the
  // whole movement.
  bar->advanceTime(0.01f);  // 25 bars a second: 0.25 of the bar
  EXPECT_DOUBLE_EQ(bar->progress(), 0.25);
  // At that speed a full second would cover 25 bars; the movement ends at the target and does not
  // overshoot.
  bar->advanceTime(1);
  EXPECT_DOUBLE_EQ(bar->progress(), 0.5);
  bar->progress(0.3);  // lower than shown: ignored
  EXPECT_DOUBLE_EQ(bar->target(), 0.5);
  // Values above 1 are cut to 1.
  bar->progress(2);
  EXPECT_DOUBLE_EQ(bar->target(), 1);
  bar->progress(0);
  // A thousandth of a second allows a move of just 0.025 at the normal speed, yet the bar drops
  // from 0.5 to 0, so a reset does not glide.
  bar->advanceTime(0.001f);
  EXPECT_DOUBLE_EQ(bar->progress(), 0);
}

TEST_F(PreloaderTest, TheDefaultLayoutCoversTheScreenAndPutsTheBarFiftyDesignPixelsAboveTheBottom) {
  builtIn(signed_(BUILT_IN));
  start(1280, 720);
  frames(1);
  // The larger ratio wins, so that no edge stays uncovered: 1280/850 is about 1.506 and 720/640 is
  // 1.125. At 1.506 the design is about 964 pixels high on a 720-pixel screen, and the excess is
  // cut off.
  const float s = std::max(1280.0f / 850, 720.0f / 640);
  EXPECT_FLOAT_EQ(preloader->container()->scaleX(), s);
  auto* bar = preloader->progressBar();
  EXPECT_FLOAT_EQ(bar->x(), std::floor((1280 / s - bar->width()) * 0.5f));
  // Positions are in design units, hence the division by the scale: 720 / 1.506 is about 478.1,
  // less 50 and rounded down gives 428.
  EXPECT_FLOAT_EQ(bar->y(), std::floor(720 / s - 50));
}

TEST_F(PreloaderTest, TheFramePollResizesCameraStageAndGame) {
  builtIn(signed_(BUILT_IN));
  start(1024, 768);
  const int atStart = preloader->resizeCount();
  frames(3);
  EXPECT_EQ(preloader->resizeCount(), atStart + 1);  // the first frame always resizes
  struct Case {
    int w, h, stored;
  };
  // The odd size shows that half the height is rounded down, 540 for 1081, and that a square does
  // not count as portrait. With a width of 20 the stage keeps 20 while the repository holds 32.
  for (const Case& c : {Case{1081, 1081, 1081}, Case{20, 640, 32}}) {
    engine->resize(c.w, c.h, 96);
    frames(1);
    auto& camera = engine->camera();
    EXPECT_EQ(camera.orthographicSize, c.h / 2);
    EXPECT_FLOAT_EQ(camera.position.x, c.w * 0.5f);
    EXPECT_FLOAT_EQ(camera.position.y, -c.h * 0.5f);
    EXPECT_EQ(preloader->lumen()->stage()->stageWidth, c.w);
    EXPECT_EQ(Repository::getInstance()->stageWidth(), c.stored);
    EXPECT_EQ(Repository::getInstance()->isPortrait(), c.w < c.h);
  }
}

struct KeyRecorder {
  std::vector<std::string> seen;
  void on(lumen::events::Event* e) {
    // The cast is unchecked, so this listener may be registered for keyboard event types alone.
    auto* k = static_cast<lumen::events::KeyboardEvent*>(e);
    seen.push_back(e->type() + (k->ctrlKey() ? "+ctrl" : "") + (k->shiftKey() ? "+shift" : ""));
  }
};

TEST_F(PreloaderTest, EscapeReachesTheBackButtonControlAndShiftBecomeKeyboardEvents) {
  builtIn(signed_(BUILT_IN));
  start();
  KeyRecorder keys;
  for (const char* type : {lumen::events::KeyboardEvent::KEY_DOWN, lumen::events::KeyboardEvent::KEY_UP})
    preloader->lumen()->stage()->addEventListener(type, lumen::events::EventListener(&keys, &KeyRecorder::on));
  using host::engine::Input;
  // Sent while the main class does not exist yet; the empty list below shows that it is dropped
  // and not delivered later.
  engine->key({true, Input::KEY_SHIFT});  // before the main class: ignored
  frames(3);
  ASSERT_TRUE(app);
  EXPECT_TRUE(keys.seen.empty());
  // The three presses of Shift without a release imitate key repeat and must give one keyDown.
  // Escape goes to the main class and leaves no entry among the keyboard events.
  for (auto key : {host::engine::KeyEvent{true, Input::KEY_ESCAPE}, {false, Input::KEY_ESCAPE},
                   {true, Input::KEY_SHIFT}, {true, Input::KEY_SHIFT}, {true, Input::KEY_SHIFT},
                   {false, Input::KEY_SHIFT}, {true, Input::KEY_CONTROL}, {false, Input::KEY_CONTROL}})
    engine->key(key);
  frames(12);
  EXPECT_EQ(app->escapes, 1);
  // Each keyUp comes without a modifier, because the flag is already cleared when the release is
  // reported.
  EXPECT_EQ(keys.seen, (std::vector<std::string>{"keyDown+shift", "keyUp", "keyDown+ctrl", "keyUp"}));
}

struct LifeRecorder {
  std::vector<std::string> seen;
  void on(foundation::events::Event& e) { seen.push_back(e.type()); }
};

TEST_F(PreloaderTest, PauseAndResumeGiveTheLifecycleEventsAndALongAbsenceReloads) {
  builtIn(signed_(BUILT_IN));
  start();
  frames(2);
  LifeRecorder life;
  for (const char* type : {"OnApplicationPause", "OnReturnToGame", "OnReloadByTimeout", "OnApplicationExit"})
    vantrel::app::NativePreloader::rootStage->addEventListener(type,
                                                               foundation::events::EventListener(&life, &LifeRecorder::on));
  int reloads = 0;
  Repository::setApplicationRestart([&] { ++reloads; });
  using host::engine::Application;
  Application::notifyPause(false);  // already running: nothing
  Application::notifyPause(true);
  // A second pause without a resume between them gives no second event.
  Application::notifyPause(true);
  // Exactly 14400 s, four hours, still counts as a normal return. The next absence is a tenth of a
  // second longer and gives the reload event, so the limit itself is not yet too long.
  clock.advance(14400 * 1000.0);
  Application::notifyPause(false);
  EXPECT_EQ(life.seen, (std::vector<std::string>{"OnApplicationPause", "OnReturnToGame"}));
  Application::notifyPause(true);
  clock.advance(14400.1 * 1000.0);
  Application::notifyPause(false);
  EXPECT_EQ(life.seen.back(), "OnReloadByTimeout");
  Application::notifyQuit();
  EXPECT_EQ(life.seen.back(), "OnApplicationExit");
  EXPECT_GE(DeviceServices::autorotationUpdates, 3);
  // The callback refers to a local variable of this test, so it must be removed before the test
  // returns.
  Repository::setApplicationRestart(nullptr);
}

}  // namespace
