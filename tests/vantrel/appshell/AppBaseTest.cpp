/*
 * Starts a demo application in process and follows it from the preloader to its first state and,
 * in one test, through a reload. AppStart::startApp writes the launch variables and the server's
 * replies as built-in files, registers the application as the main class and runs frames;
 * untilStarted then watches the steps the application records. The start goes through process-wide
 * state such as singletons, the disk probe and the quit flag, so the fixture clears it between
 * applications, and tests that start several take the fixture down and set it up by hand. The
 * plain tests check the choice of the first state, the required bindings and the free-space rule
 * without an application.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "apps/m3start/StartTitle.h"
#include "display/core/Lumen.h"
#include "display/display/Stage.h"
#include "display/display/StatsDisplay.h"
#include "foundation/errors/Error.h"
#include "host/engine/Application.h"
#include "host/system/EmbeddedTexts.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "inject/reflection/DescribeTypeRTTIReflector.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/Ticker.h"
#include "vantrel/admin/M3ConsoleManager.h"
#include "vantrel/app/AppBase.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/GameConfigurationBase.h"
#include "vantrel/app/GameInitScenario.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/loader/nativeLoaders/EmbedResourceManager.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/appshell/PreloaderFixture.h"
#include "vantrel/game/commands/InteractionCommand.h"
#include "vantrel/services/FullDiskManager.h"
#include "vantrel/windows/WindowParams.h"
#include "support/RecordingDialogManager.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

using apptest::signed_;
using vantrel::app::AppBase;
using vantrel::app::M3AppBase;

namespace {

// A catalogue with the language and the common data in place: these tests
// follow the application's own steps, not the title's libraries (the window
// tests load those).
class LoadedCatalogue : public vantrel::loader::CoreLoaderBase {
 public:
  bool isNeedLoadLanguage() override { return false; }
  bool commonCoreReady() const override { return true; }
};
class TitleConfiguration : public m3start::StartConfiguration {
 public:
  void internalConfigureCoreClasses() override {
    // The title's own bindings come first: the lines below take some of them away again and would
    // otherwise be overwritten.
    StartConfiguration::internalConfigureCoreClasses();
    using inject::reflection::classOf;
    injector->unmap(classOf<vantrel::loader::CoreLoaderBase>());
    injector->map(classOf<vantrel::loader::CoreLoaderBase>()).toSingleton(classOf<LoadedCatalogue>());
    // Read while the classes are being bound, so a test has to set the flag before it starts the
    // application.
    if (recordDialogs) {
      injector->unmap(classOf<vantrel::windows::dialogManager::DialogManager>());
      injector->map(classOf<vantrel::windows::dialogManager::DialogManager>())
          .toSingleton(classOf<testsupport::RecordingDialogManager>());
    }
  }
  // The recording double instead of the title's manager, for tests that read
  // what the application asked for.
  static inline bool recordDialogs = false;
};
// The demo title's application class with that catalogue.
class TitleApp : public m3start::StartApplication {
 public:
  // The application gets its configuration from this factory, so overriding it is enough to bring
  // in the replaced bindings.
  std::shared_ptr<vantrel::app::GameConfigurationBase> createConfigurator() override {
    return std::make_shared<TitleConfiguration>();
  }
};
// The injector builds the singleton from the class's registered description, so the double is
// registered with its base's name and its default constructor.
INJECT_EXTERNAL_CLASS(LoadedCatalogue, "apptest.LoadedCatalogue", "com.tramlo.vantrel.loader.CoreLoaderBase", nullptr)
    .ctor<>();

struct AppStart : apptest::PreloaderTest {
  std::shared_ptr<TitleApp> appBase;
  // One application at a time: the next one's catalogue takes the same loader name.
  void TearDown() override {
    // The fixture's own reference goes first, so it does not keep the application alive while the
    // base takes the scene down.
    appBase.reset();
    PreloaderTest::TearDown();
    // These three are static and outlive the fixture: the list of embedded files, the disk probe
    // and the quit flag would otherwise reach the next test.
    vantrel::loader::nativeLoaders::EmbedResourceManager::reset();
    vantrel::services::FullDiskManager::reset();
    host::engine::Application::clearQuit();
  }
  // A start that cannot reach its first state (a build that needs its
  // server, offline) is given a few frames only.
  void startApp(std::string launchVars, bool reachesFirstState = true) {
    // The connector answers nothing, not even locally, without an address.
    if (launchVars.find("apiHost") == std::string::npos)
      launchVars.insert(launchVars.find('{', 1) + 1, R"("apiHost":"https://api.test.invalid/",)");
    // The address now stands first in the inner object. The search for the brace begins at index 1
    // and so skips the outer one: {"response":{"appId" becomes {"response":{"apiHost":...,"appId".
    // Variables that name their own apiHost stay as they are.
    builtIn(signed_(launchVars));
    builtInReply("config.game", R"({"response":{"languages":{"en":"English"},"livesMax":5}})");
    builtInReply("user.template", R"({"response":{"id":0,"lives":{"lives":5,"maxLives":5}}})");
    builtInVersionList();
    // The preloader calls this when it gets to the main class, so appBase stays empty until then.
    // The function stays registered, and a second preloader in the same test fills appBase through
    // it again.
    vantrel::app::BasePreloader::registerMainClass("test.Main", [this] {
      appBase = AppBase::create<TitleApp>();
      return appBase;
    });
    start();
    if (reachesFirstState) untilStarted();
    else frames(10);
  }
  // The version list ships built in, as in the demo pack: offline the start
  // reads it from there.
  void builtInVersionList() {
    std::filesystem::create_directories(folder + "/builtin/Embed");
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // before anything reads it.
    std::ofstream(folder + "/builtin/Embed/embed_resources")
        << R"({"static_files.json":{"type":"file","resource_path":"static_files.json"}})";
    std::ofstream(folder + "/builtin/Embed/static_files") << R"({"static_files.json":"v1"})";
    std::ofstream(folder + "/builtin/static_files.json") << "{}";
    // Drops what the manager may have read before, so that it sees the files just written.
    vantrel::loader::nativeLoaders::EmbedResourceManager::reset();
  }
  void builtInReply(const std::string& name, const std::string& json) {
    std::ofstream(folder + "/builtin/Dynamic/commands/" + name + ".bytes") << signed_(json);
  }
  // Frames until the first state started again (the start's calls go through
  // the connector, one a frame; an online call waits for its transfer).
  void untilStarted(std::size_t starts = 1) {
    // Real time and not frames limits the wait. When the limit passes, the method simply returns
    // and the caller's own checks report what is missing.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Entries are counted and not just looked for, because a reload records "first state started"
    // a second time in the same list: with starts = 2 the entry of the first pass is not enough.
    auto started = [&] {
      if (!appBase) return false;
      const auto& steps = appBase->steps();
      return static_cast<std::size_t>(std::count(steps.begin(), steps.end(), "first state started")) >= starts &&
             appBase->scenario()->completed();
    };
    frames(2);
    while (!started() && std::chrono::steady_clock::now() < until) {
      frames(1);
      // Gives a transfer real time to proceed between two frames, which otherwise run as fast as
      // they can.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    frames(1);
  }
  // The states asked for since the log mark, in order.
  std::vector<std::string> requested(std::size_t mark = 0) const {
    std::vector<std::string> names;
    const std::string key = "try start state:";
    for (const auto& line : logSince(mark))
      if (auto at = line.find(key); at != std::string::npos) {
        std::string name = line.substr(at + key.size());
        // Cuts trailing spaces and line ends: "level_state \n" becomes "level_state". For a name
        // of nothing but blanks the search gives npos, npos + 1 wraps to 0 and the name becomes
        // empty.
        name.erase(name.find_last_not_of(" \n") + 1);
        names.push_back(name);
      }
    return names;
  }
};

TEST_F(AppStart, InitializeRunsInOrderAndEndsInTheFirstState) {
  // The count is static and may already be above 0 from earlier tests, so it is compared and never
  // taken as an absolute number.
  const auto reads = inject::reflection::DescribeTypeRTTIReflector::metadataReads;
  const auto mark = logMark();
  std::vector<std::string> design;
  vantrel::analytics::Analytics::setDesignTracker(
      [&](const std::string& event, double, const std::string&) { design.push_back(event); });
  startApp(R"({"response":{"appId":"demo","appType":"mobile","autostartLevelFromPreloader":1}})");
  // The tracker writes to a local vector, so it is taken off before that vector can go.
  vantrel::analytics::Analytics::setDesignTracker(nullptr);
  ASSERT_TRUE(appBase);
  // The finished scenario's "scenarioLoaded" reached the analytics extension's command once.
  const auto* stage = preloader->lumen()->stage();
  const std::string size = "Screen:Size:" + std::to_string(stage->stageWidth) + "x" + std::to_string(stage->stageHeight);
  EXPECT_EQ(std::count(design.begin(), design.end(), size), 1) << size;
  // The whole list is compared, so a step that is added, lost or moved fails here.
  EXPECT_EQ(appBase->steps(),
            (std::vector<std::string>{"constructed", "resizer", "layers", "context", "ticker", "configuration",
                                      "sound", "scenario mobile", "scenario complete", "managers", "warm-up",
                                      "tutorial", "first state started"}));
  // Design size on the current stage.
  EXPECT_EQ(vantrel::app::Repository::getInstance()->resizer()->swfWidth(), 850);
  EXPECT_EQ(vantrel::app::Repository::getInstance()->resizer()->swfHeight(), 640);
  EXPECT_EQ(preloader->lumen()->root()->getChildAt(preloader->lumen()->root()->numChildren() - 1),
            vantrel::app::M3ApplicationLayers::getInstance());
  EXPECT_TRUE(vantrel::Ticker::getInstance()->inJuggler());
  // The connector has the configuration's address and started as the check found.
  EXPECT_TRUE(vantrel::net::ApiConnector::getInstance()->configured());
  EXPECT_EQ(vantrel::net::ApiConnector::getInstance()->requestFactory()->apiUrl(),
            std::optional<std::string>("https://api.test.invalid/"));
  EXPECT_EQ(vantrel::net::ApiConnector::getInstance()->mode(), vantrel::net::ApiConnector::OFFLINE);
  // The autostart flag is set, yet the main menu comes first: on mobile a player who is not logged
  // in gets the menu whatever the flag says.
  EXPECT_EQ(requested(mark), std::vector<std::string>{"main_menu_state"});
  // The states reach the application's injector through the repository.
  EXPECT_EQ(vantrel::app::Repository::getInstance()->injector(), appBase->injector().get());
  ASSERT_NE(appBase->stateManager()->currentState(), nullptr);
  EXPECT_EQ(appBase->stateManager()->currentState()->stateName(), "main_menu_state");
  EXPECT_TRUE(appBase->stateManager()->isStateStarted());
  EXPECT_TRUE(vantrel::app::Repository::getInstance()->gameStarted());
  EXPECT_EQ(preloader->progressBar(), nullptr);  // the first state removed the preloader
  // The warm-up read the move commands' metadata; reading them again reads nothing.
  EXPECT_GE(inject::reflection::DescribeTypeRTTIReflector::metadataReads, reads);
  // Taken again after the start, so that a single further read by the next call would show.
  const auto warm = inject::reflection::DescribeTypeRTTIReflector::metadataReads;
  appBase->injector()->getTypeDescription(inject::reflection::classOf<vantrel::game::commands::InteractionCommand>());
  EXPECT_EQ(inject::reflection::DescribeTypeRTTIReflector::metadataReads, warm);
}

TEST_F(AppStart, ABuildThatIsNotMobileTakesTheSocialScenario) {
  const auto mark = logMark();
  startApp(R"({"response":{"appId":"demo","appType":"canvas"}})", false);
  ASSERT_TRUE(appBase);
  // The scenario is chosen before any call to the server, so its step is recorded even though the
  // start gets no further.
  EXPECT_NE(std::find(appBase->steps().begin(), appBase->steps().end(), "scenario social"), appBase->steps().end());
  // Such a build has no local answers: offline its start stops at the clock
  // and says so, instead of starting a first state.
  EXPECT_EQ(requested(mark), std::vector<std::string>{});
  // The managers come after the completed scenario in the order of steps, so a start that stops
  // inside the scenario has none.
  EXPECT_EQ(appBase->stateManager(), nullptr);
  // The failure names the call that got no answer.
  EXPECT_NE(appBase->scenario()->failure().find("sync.time"), std::string::npos) << appBase->scenario()->failure();
}

TEST(FirstState, ChosenByRunTypeLoginLastLevelAndFlag) {
  struct Case {
    bool mobile, loggedIn;
    int lastLevel;
    bool autostart;
    M3AppBase::FirstState expected;
  };
  // The level is started at once only with the flag set and last level 1, and on mobile only for a
  // player who is logged in. On mobile without a login the menu wins. Each remaining row ends on
  // the map, with the 3 passed as the last argument carried along.
  const Case cases[] = {
      {true, false, 1, true, {"main_menu_state", "", 0}},  {true, false, 5, false, {"main_menu_state", "", 0}},
      {true, true, 1, true, {"level_state", "lvl1", 0}},   {true, true, 1, false, {"map_state", "", 3}},
      {true, true, 7, true, {"map_state", "", 3}},         {false, false, 1, true, {"level_state", "lvl1", 0}},
      {false, false, 2, true, {"map_state", "", 3}},       {false, true, 1, false, {"map_state", "", 3}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(M3AppBase::chooseFirstState(c.mobile, c.loggedIn, c.lastLevel, c.autostart, 3), c.expected)
        << c.mobile << c.loggedIn << c.lastLevel << c.autostart;
}

// A title configuration that leaves one required binding out.
class Missing : public vantrel::app::M3GameConfigurationBase {
 public:
  // 0 leaves out the dialog manager, 1 the social scenario, 2 the mobile scenario's singleton and
  // 3 the catalogue; -1 matches none of them and gives a complete configuration.
  explicit Missing(int which) : _which(which) {}
  void internalConfigureCoreClasses() override {
    M3GameConfigurationBase::internalConfigureCoreClasses();
    using inject::reflection::classOf;
    if (_which != 0)
      injector->map(classOf<vantrel::windows::dialogManager::DialogManager>())
          .toSingleton(classOf<testsupport::RecordingDialogManager>());
    if (_which != 3)
      injector->map(classOf<vantrel::app::CoreLoaderBase>()).toSingleton(classOf<vantrel::app::CoreLoaderBase>());
    if (_which == 1) injector->unmap(classOf<vantrel::app::GameInitScenario>(), "social");
    // Here the binding exists but makes an object per request, which must be refused just like a
    // missing one.
    if (_which == 2)
      injector->map(classOf<vantrel::app::GameInitScenario>(), "mobile")
          .toType(classOf<vantrel::app::GameInitScenarioMobile>());
  }

 private:
  int _which;
};

TEST(GameConfiguration, MissingRequiredBindingsStopTheStart) {
  // The message ends in the class name, a bar and the binding's name; a binding without a name
  // leaves nothing after the bar.
  const std::pair<int, std::string> cases[] = {
      {0, "Critical ! No singleton mapping for com.tramlo.vantrel.windows.dialogManager.DialogManager|"},
      {1, "Critical ! No singleton mapping for com.tramlo.vantrel.app.GameInitScenario|social"},
      {2, "Critical ! No singleton mapping for com.tramlo.vantrel.app.GameInitScenario|mobile"},
      {3, "Critical ! No singleton mapping for com.tramlo.vantrel.app.CoreLoaderBase|"},
  };
  for (const auto& [which, message] : cases) {
    Missing configuration(which);
    configuration.injector = std::make_shared<inject::Injector>();
    try {
      configuration.configureCoreClasses();
      // Reached only if the check let the incomplete configuration through; without it a missing
      // exception would pass unnoticed.
      ADD_FAILURE() << "passed " << which;
    } catch (const foundation::errors::Error& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
  // The counterpart: with nothing left out, the same check must not throw, so the failures above
  // come from the gaps.
  Missing complete(-1);
  complete.injector = std::make_shared<inject::Injector>();
  EXPECT_NO_THROW(complete.configureCoreClasses());
  using inject::reflection::classOf;
  // Per request passes checkMapping, a singleton does not; the level check only needs a binding.
  complete.injector->map(classOf<vantrel::app::CoreLoaderBase>(), "x").toType(classOf<vantrel::app::CoreLoaderBase>());
  EXPECT_NO_THROW(complete.checkMapping(classOf<vantrel::app::CoreLoaderBase>(), "x"));
  // The same class without a name was bound as a singleton by the configuration, so here the check
  // does throw.
  EXPECT_THROW(complete.checkMapping(classOf<vantrel::app::CoreLoaderBase>()), foundation::errors::Error);
  EXPECT_THROW(complete.checkMapping(classOf<vantrel::app::CoreLoaderBase>(), "none"), foundation::errors::Error);
  // The game gets an injector of its own, made empty here. "x" was bound in the application's
  // injector, and the game's check accepts it all the same.
  complete.configureMatch3LogicClasses(std::make_shared<inject::Injector>());
  EXPECT_NO_THROW(complete.checkMappingGame(classOf<vantrel::app::CoreLoaderBase>(), "x"));
  try {
    complete.checkMappingGame(classOf<vantrel::app::CoreLoaderBase>(), "y");
    ADD_FAILURE();
  } catch (const foundation::errors::Error& e) {
    EXPECT_EQ(std::string(e.what()), "Critical ! No Game mapping for com.tramlo.vantrel.app.CoreLoaderBase|y");
  }
}

}  // namespace

namespace {

TEST_F(AppStart, AReturnAfterFourHoursReloadsInProcessLeavingNothingBehind) {
  const std::string vars = R"({"response":{"appId":"demo","appType":"mobile"}})";
  startApp(vars);
  ASSERT_TRUE(appBase);
  bool reload = false;
  // Takes the place of the real restart: the request only sets a flag, and the test then does the
  // reload step by step itself.
  vantrel::app::Repository::setApplicationRestart([&] { reload = true; });
  host::engine::Application::notifyPause(true);
  // The clock counts milliseconds. Four hours are 4 * 3600 = 14400 s, and the extra half second
  // puts the pause past the limit.
  clock.advance(14400.5 * 1000.0);
  host::engine::Application::notifyPause(false);
  frames(12);  // the restart comes 0.1 s later on the tween clock
  ASSERT_TRUE(reload);
  // The function refers to a local flag, so it is removed as soon as it has done its work.
  vantrel::app::Repository::setApplicationRestart(nullptr);

  // The first scene again, after every singleton is gone.
  std::weak_ptr<TitleApp> old = appBase;
  // The owners are let go one after another: the test's reference, the scene object, the
  // singletons, the root stage and the app. The weak pointer then expires only if nobody else
  // still holds the application.
  appBase.reset();
  object->destroy();
  object.reset();
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  vantrel::app::NativePreloader::rootStage.reset();
  app.reset();
  EXPECT_TRUE(old.expired());
  EXPECT_EQ(lumen::core::Lumen::current, nullptr);
  EXPECT_EQ(vantrel::app::ApplicationLayers::getInstance(), nullptr);
  EXPECT_EQ(vantrel::app::BasePreloader::getInstance(), nullptr);
  EXPECT_EQ(vantrel::domain::SingletonManager::getInstance()->count(), 1u);
  EXPECT_EQ(vantrel::Ticker::getInstance()->listenerSec1Count(), 0u);
  // A pause hook left behind would call into the application that is gone.
  EXPECT_FALSE(host::engine::Application::hooks().pause);

  // The fixture is not set up again: the built-in files and the registered main class from
  // startApp still stand, so a new scene object with a new preloader is enough for the second
  // start.
  object = host::engine::SceneObject::create("Preloader");
  preloader = object->addComponent<apptest::TestPreloader>();
  const auto mark = logMark();
  preloader->start();
  untilStarted();
  ASSERT_TRUE(appBase);
  // Counted from the new mark, so the first start's request is left out.
  EXPECT_EQ(requested(mark).size(), 1u);
  EXPECT_EQ(vantrel::Ticker::getInstance()->listenerSec1Count(), 1u);  // the life restorer, once
}

}  // namespace

namespace {

TEST_F(AppStart, AMobileOnlineStartOffersANewerBundleOnce) {
  // An offer needs a connection and a number above the installed one: 5 against 1 is offered, 1
  // against 1 is not, and "x", which is no number, is not. forceUpdate decides what kind of offer
  // it is; left out, it counts as false.
  struct Case {
    const char* vars;
    bool online;
    bool offered;
    bool force;
  };
  // The demo pack's bundle number is 1.
  const Case cases[] = {
      {R"({"response":{"apiHost":"https://api.good","appType":"mobile","actualBundleVersion":"5","forceUpdate":"TRUE"}})", true, true, true},
      {R"({"response":{"apiHost":"https://api.good","appType":"mobile","actualBundleVersion":"5"}})", true, true, false},
      {R"({"response":{"apiHost":"https://api.good","appType":"mobile","actualBundleVersion":"1"}})", true, false, false},
      {R"({"response":{"apiHost":"https://api.good","appType":"mobile","actualBundleVersion":"x"}})", true, false, false},
      {R"({"response":{"apiHost":"https://api.good","appType":"mobile","actualBundleVersion":"5"}})", false, false, false},
      // The check waits for the first state: a canvas build's map state is not
      // in the engine yet, so nothing starts and nothing is offered.
      {R"({"response":{"apiHost":"https://api.good","appType":"canvas","actualBundleVersion":"5"}})", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vars);
    // The test framework sets the fixture up once per test, so each case takes it down and sets it
    // up itself. The framework's own last TearDown then closes the final case.
    TearDown();
    SetUp();
    // Set after SetUp and before the start, because the start's connection check reads it.
    ping(c.online);
    std::filesystem::create_directories(folder + "/builtin/Embed/texts");
    {
      std::ofstream(folder + "/builtin/Embed/texts/bundleVersion.json") << "1";
    }
    // The folder is static, so it is set back on both ways out of the loop's body.
    host::system::EmbeddedTexts::setFolder(folder + "/builtin/Embed/texts");
    const bool mobile = std::string(c.vars).find("canvas") == std::string::npos;
    const auto mark = logMark();
    // A canvas build never reaches its first state here, so it gets the few frames and does not
    // use up the ten seconds.
    startApp(c.vars, mobile);
    ASSERT_TRUE(appBase);
    if (!mobile && !vantrel::app::Repository::getInstance()->dialogManager()) {  // still waiting for its server
      host::system::EmbeddedTexts::setFolder("");
      continue;
    }
    // The title's manager has no update popup yet: the request shows in its log.
    const std::string log = joinedLog(mark);
    // Comparing the two truth values covers both directions: a missing offer fails, and so does
    // one that should not be there.
    EXPECT_EQ(log.find("Create window PopupGameUpdate") != std::string::npos, c.offered);
    if (c.offered) {
      EXPECT_NE(log.find(std::string("showing update windows with forceUpdate = ") + (c.force ? "true" : "false")),
                std::string::npos);
    }
    host::system::EmbeddedTexts::setFolder("");
  }
}

TEST_F(AppStart, ReloadUserRunsTheScenarioAgainAndStartsTheFirstStateAgain) {
  const auto mark = logMark();
  startApp(R"({"response":{"appType":"mobile"}})");
  ASSERT_TRUE(appBase);
  // The same application object runs its scenario once more; unlike the return after four hours,
  // nothing is torn down.
  appBase->reloadUser();
  untilStarted(2);
  EXPECT_EQ(appBase->scenario()->passes(), 2);
  EXPECT_EQ(requested(mark), (std::vector<std::string>{"main_menu_state", "main_menu_state"}));
  // The wait view must not be left standing over the restarted state.
  EXPECT_FALSE(vantrel::app::Repository::getInstance()->dialogManager()->isWaitViewVisible());
  // One listener after two passes: the second pass must not add the life restorer again.
  EXPECT_EQ(vantrel::Ticker::getInstance()->listenerSec1Count(), 1u);
}

}  // namespace

namespace {

TEST_F(AppStart, TheBackKeyGoesToAnOpenDialogFirstThenToTheShownState) {
  startApp(R"({"response":{"appType":"mobile"}})");
  ASSERT_TRUE(appBase);
  auto* dialogs = vantrel::app::Repository::getInstance()->dialogManager();
  ASSERT_NE(dialogs, nullptr);
  dialogs->helper().registerDialog<testsupport::InstantWindow>("TestDialog");
  // Starts from a known flag, so that the check below can blame only the key press.
  host::engine::Application::clearQuit();
  dialogs->forceCreateWindow("TestDialog");
  auto* window = dynamic_cast<testsupport::InstantWindow*>(dialogs->currentWindow());
  ASSERT_NE(window, nullptr);
  appBase->escapeButtonClicked();
  EXPECT_FALSE(host::engine::Application::quitRequested());
  // The window counts the presses it gets: one press gives exactly one call, and the state behind
  // it is not asked to quit.
  EXPECT_EQ(window->escapes, 1);
  // The main menu of a mobile build quits.
  dialogs->closeAll();
  appBase->escapeButtonClicked();
  EXPECT_TRUE(host::engine::Application::quitRequested());
  // The flag belongs to the process, so the test does not leave it set.
  host::engine::Application::clearQuit();
}

TEST(FullDisk, AWriteMustLeaveFiveMegabytesMeasuredInWholeMegabytes) {
  using vantrel::services::FullDiskManager;
  constexpr std::uint64_t MB = FullDiskManager::MB;
  struct Case {
    std::uint64_t free, bytes;
    bool ok;
    const char* told;
  };
  // The free space is first cut to whole megabytes, then 5 must remain. 50 MB less 45 MB leaves
  // exactly 5 and passes, while one byte more fails. 5 MB less one byte counts as 4, which is the
  // 4 * 1048576 = 4194304 of its message. The message gives the space that is free, not what the
  // write would leave, so asking for 10 MB with 3 free reports 3145728.
  const std::vector<Case> cases = {
      {50 * MB, 0, true, ""},
      {50 * MB, 45 * MB, true, ""},
      {50 * MB, 45 * MB + 1, false, "Only 52428800 bytes of free space remaining..."},
      // The part of a megabyte does not count.
      {5 * MB + MB - 1, 0, true, ""},
      {5 * MB - 1, 0, false, "Only 4194304 bytes of free space remaining..."},
      {3 * MB, 10 * MB, false, "Only 3145728 bytes of free space remaining..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.free) + " free, " + std::to_string(c.bytes) + " to write");
    // New for each case, so an empty string afterwards means that the callback was not called.
    std::string told;
    FullDiskManager::registerFullDiskErrorCallback([&](const std::string& d) { told = d; });
    FullDiskManager::setProbe([&] { return std::optional<std::uint64_t>(c.free); });
    EXPECT_EQ(FullDiskManager::checkFreeSpace(c.bytes), c.ok);
    EXPECT_EQ(told, c.told);
  }
  // Both functions refer to locals of the loop and are removed before another test can reach them.
  FullDiskManager::registerFullDiskErrorCallback(nullptr);
  FullDiskManager::reset();
}

TEST(FullDisk, PlentyOnceOrAFailedMeasurementEndsTheMeasuring) {
  using vantrel::services::FullDiskManager;
  for (const std::optional<std::uint64_t> first : {std::optional<std::uint64_t>(FullDiskManager::PLENTY),
                                                   std::optional<std::uint64_t>()}) {
    // The second answer, a single byte, would fail any check that measured again, so a second
    // success shows that it did not.
    std::vector<std::optional<std::uint64_t>> answers = {first, 1};
    int measured = 0;
    // The index stops at 1, so further calls stay inside the two answers while the count goes on
    // rising. Setting a probe also starts the measuring afresh, or the second round would count no
    // call.
    FullDiskManager::setProbe([&] { return answers[std::min<std::size_t>(measured++, 1)]; });
    EXPECT_TRUE(FullDiskManager::checkFreeSpace(0));
    // Asks for as much as the threshold itself and still passes, because once measuring has ended
    // the size no longer matters.
    EXPECT_TRUE(FullDiskManager::checkFreeSpace(FullDiskManager::PLENTY));
    EXPECT_EQ(measured, 1);
  }
  // Just under plenty, every check measures.
  int measured = 0;
  FullDiskManager::setProbe([&] {
    ++measured;
    return std::optional<std::uint64_t>(FullDiskManager::PLENTY - FullDiskManager::MB);
  });
  EXPECT_TRUE(FullDiskManager::checkFreeSpace(0));
  EXPECT_TRUE(FullDiskManager::checkFreeSpace(0));
  EXPECT_EQ(measured, 2);
  FullDiskManager::reset();
}

testsupport::RecordingDialogManager* recordedDialogs() {
  // Gives null when the title's own manager is bound, that is, when recordDialogs was not set for
  // the start.
  return dynamic_cast<testsupport::RecordingDialogManager*>(vantrel::app::Repository::getInstance()->dialogManager());
}

// The full-disk alert requests made so far.
std::vector<testsupport::RecordingDialogManager::Request> diskAlerts() {
  // Collects copies, so a request read from the result stays valid while the manager records
  // further ones.
  std::vector<testsupport::RecordingDialogManager::Request> found;
  if (auto* dialogs = recordedDialogs())
    for (const auto& r : dialogs->requests)
      if (r.name == "ErrorTemplate") found.push_back(r);
  return found;
}

TEST_F(AppStart, AFullDiskOnMobileAsksForTheAlertUntilOneShowsAndClosingItQuits) {
  // Set before the start, so the application meets the full disk during its own start; 3 * 1024 *
  // 1024 is the 3145728 of the log line below. The fixture's TearDown resets the probe.
  vantrel::services::FullDiskManager::setProbe([] { return std::optional<std::uint64_t>(3 * 1024 * 1024); });
  const auto mark = logMark();
  TitleConfiguration::recordDialogs = true;
  startApp(R"({"response":{"appId":"demo","appType":"mobile"}})");
  // The bindings are made by now, and the static flag must not reach the next test.
  TitleConfiguration::recordDialogs = false;
  ASSERT_TRUE(appBase);
  EXPECT_NE(joinedLog(mark).find("onFullDiskErrorHandler : Only 3145728 bytes of free space remaining..."),
            std::string::npos);
  auto* dialogs = recordedDialogs();
  ASSERT_TRUE(dialogs);
  ASSERT_EQ(diskAlerts().size(), 1u);
  EXPECT_FALSE(diskAlerts()[0].top);
  auto params = std::dynamic_pointer_cast<vantrel::windows::ErrorDialogWindowParams>(diskAlerts()[0].params);
  ASSERT_TRUE(params);
  // No language is loaded here: the texts show their ids.
  EXPECT_EQ(params->title, "disk_full_error_title");
  EXPECT_EQ(params->message, "disk_full_error_message");

  // No dialog showed: asked again every 2 s, closing the others each time.
  const int closedBefore = dialogs->closed;
  // The 2 s fall between these frames and the 20 that follow: after 110 there is still one
  // request, after 130 there are two.
  frames(110);
  EXPECT_EQ(diskAlerts().size(), 1u);
  frames(20);
  EXPECT_EQ(diskAlerts().size(), 2u);
  EXPECT_GT(dialogs->closed, closedBefore);
  // Once a dialog shows, it stops.
  dialogs->windowOpen = true;
  // The window is noticed only after the next round: that round still makes the third request, and
  // the 250 frames after it, more than another 2 s, add none.
  frames(130);
  EXPECT_EQ(diskAlerts().size(), 3u);
  frames(250);
  EXPECT_EQ(diskAlerts().size(), 3u);

  // Asking for the alert must not quit by itself; the quit waits for the callback that the alert
  // calls when it closes.
  EXPECT_FALSE(host::engine::Application::quitRequested());
  auto last = std::dynamic_pointer_cast<vantrel::windows::ErrorDialogWindowParams>(diskAlerts().back().params);
  ASSERT_TRUE(last && last->callback);
  last->callback();
  EXPECT_TRUE(host::engine::Application::quitRequested());
}

TEST_F(AppStart, AnAdministratorGetsTheConsoleCommandsAndTheStatisticsPanel) {
  // The player goes first, so that nothing an administrator's start sets up can be the reason for
  // what the player gets.
  for (const bool admin : {false, true}) {
    SCOPED_TRACE(admin ? "admin" : "player");
    startApp(std::string(R"({"response":{"appId":"demo","appType":"mobile","admin":)") + (admin ? "1" : "0") + "}}");
    ASSERT_TRUE(appBase);
    auto* console = appBase->consoleManager();
    EXPECT_EQ(console != nullptr, admin);
    if (console) {
      // The commands act on the running application's states, so the console has to hold the same
      // manager and not one of its own.
      EXPECT_EQ(console->stateManager(), appBase->stateManager());
    }
    auto* stats = preloader->lumen()->statsDisplay();
    EXPECT_EQ(stats != nullptr, admin);
    if (stats) {
      // Bottom right of the stage, once it has counted.
      frames(40);
      // Beyond half the width and half the height is enough to place it in the bottom right
      // quarter without fixing its size.
      EXPECT_GT(stats->x(), preloader->lumen()->stage()->stageWidth / 2.0f);
      EXPECT_GT(stats->y(), preloader->lumen()->stage()->stageHeight / 2.0f);
    }
    // Done after the last round too, so the framework's own TearDown finds a fixture that is set
    // up.
    TearDown();
    SetUp();
  }
}

}  // namespace
