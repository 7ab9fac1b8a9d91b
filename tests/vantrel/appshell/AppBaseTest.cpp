#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/m3start/StartTitle.h"
#include "display/core/Lumen.h"
#include "foundation/errors/Error.h"
#include "host/engine/Application.h"
#include "host/system/EmbeddedTexts.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "inject/reflection/DescribeTypeRTTIReflector.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/Ticker.h"
#include "vantrel/app/AppBase.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/GameConfigurationBase.h"
#include "vantrel/app/GameInitScenario.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/appshell/PreloaderFixture.h"
#include "vantrel/game/commands/InteractionCommand.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

using apptest::signed_;
using vantrel::app::AppBase;
using vantrel::app::M3AppBase;

namespace {

// The demo title's application class: its dialog manager and core loader.
using TitleApp = m3start::StartApplication;

struct AppStart : apptest::PreloaderTest {
  std::shared_ptr<TitleApp> appBase;
  void startApp(const std::string& launchVars) {
    builtIn(signed_(launchVars));
    vantrel::app::BasePreloader::registerMainClass("test.Main", [this] {
      appBase = AppBase::create<TitleApp>();
      return appBase;
    });
    start();
    frames(2);
  }
};

TEST_F(AppStart, InitializeRunsInOrderAndEndsInTheFirstState) {
  const auto reads = inject::reflection::DescribeTypeRTTIReflector::metadataReads;
  startApp(R"({"response":{"appId":"demo","appType":"mobile","autostartLevelFromPreloader":1}})");
  ASSERT_TRUE(appBase);
  EXPECT_EQ(appBase->steps(),
            (std::vector<std::string>{"constructed", "resizer", "layers", "context", "ticker", "configuration",
                                      "sound", "scenario mobile", "scenario complete", "managers", "warm-up",
                                      "first state started"}));
  // Design size on the current stage.
  EXPECT_EQ(vantrel::app::Repository::getInstance()->resizer()->swfWidth(), 850);
  EXPECT_EQ(vantrel::app::Repository::getInstance()->resizer()->swfHeight(), 640);
  EXPECT_EQ(preloader->lumen()->root()->getChildAt(preloader->lumen()->root()->numChildren() - 1),
            vantrel::app::M3ApplicationLayers::getInstance());
  EXPECT_TRUE(vantrel::Ticker::getInstance()->inJuggler());
  ASSERT_EQ(appBase->stateManager()->requests.size(), 1u);
  EXPECT_EQ(appBase->stateManager()->requests[0].state, "main_menu_state");
  EXPECT_TRUE(vantrel::app::Repository::getInstance()->gameStarted());
  EXPECT_EQ(preloader->progressBar(), nullptr);  // the first state removed the preloader
  // The warm-up read the move commands' metadata; reading them again reads nothing.
  EXPECT_GE(inject::reflection::DescribeTypeRTTIReflector::metadataReads, reads);
  const auto warm = inject::reflection::DescribeTypeRTTIReflector::metadataReads;
  appBase->injector()->getTypeDescription(inject::reflection::classOf<vantrel::game::commands::InteractionCommand>());
  EXPECT_EQ(inject::reflection::DescribeTypeRTTIReflector::metadataReads, warm);
}

TEST_F(AppStart, ABuildThatIsNotMobileTakesTheSocialScenario) {
  startApp(R"({"response":{"appId":"demo","appType":"canvas"}})");
  ASSERT_TRUE(appBase);
  EXPECT_NE(std::find(appBase->steps().begin(), appBase->steps().end(), "scenario social"), appBase->steps().end());
  EXPECT_EQ(appBase->stateManager()->requests[0].state, "map_state");
}

TEST(FirstState, ChosenByRunTypeLoginLastLevelAndFlag) {
  struct Case {
    bool mobile, loggedIn;
    int lastLevel;
    bool autostart;
    M3AppBase::FirstState expected;
  };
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
  explicit Missing(int which) : _which(which) {}
  void internalConfigureCoreClasses() override {
    M3GameConfigurationBase::internalConfigureCoreClasses();
    using inject::reflection::classOf;
    if (_which != 0)
      injector->map(classOf<vantrel::windows::dialogManager::DialogManager>())
          .toSingleton(classOf<vantrel::windows::dialogManager::DialogManager>());
    if (_which != 3)
      injector->map(classOf<vantrel::app::CoreLoaderBase>()).toSingleton(classOf<vantrel::app::CoreLoaderBase>());
    if (_which == 1) injector->unmap(classOf<vantrel::app::GameInitScenario>(), "social");
    if (_which == 2)
      injector->map(classOf<vantrel::app::GameInitScenario>(), "mobile")
          .toType(classOf<vantrel::app::GameInitScenarioMobile>());
  }

 private:
  int _which;
};

TEST(GameConfiguration, MissingRequiredBindingsStopTheStart) {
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
      ADD_FAILURE() << "passed " << which;
    } catch (const foundation::errors::Error& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
  Missing complete(-1);
  complete.injector = std::make_shared<inject::Injector>();
  EXPECT_NO_THROW(complete.configureCoreClasses());
  using inject::reflection::classOf;
  // Per request passes checkMapping, a singleton does not; the level check only needs a binding.
  complete.injector->map(classOf<vantrel::app::CoreLoaderBase>(), "x").toType(classOf<vantrel::app::CoreLoaderBase>());
  EXPECT_NO_THROW(complete.checkMapping(classOf<vantrel::app::CoreLoaderBase>(), "x"));
  EXPECT_THROW(complete.checkMapping(classOf<vantrel::app::CoreLoaderBase>()), foundation::errors::Error);
  EXPECT_THROW(complete.checkMapping(classOf<vantrel::app::CoreLoaderBase>(), "none"), foundation::errors::Error);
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
  vantrel::app::Repository::setApplicationRestart([&] { reload = true; });
  host::engine::Application::notifyPause(true);
  clock.advance(14400.5 * 1000.0);
  host::engine::Application::notifyPause(false);
  frames(12);  // the restart comes 0.1 s later on the tween clock
  ASSERT_TRUE(reload);
  vantrel::app::Repository::setApplicationRestart(nullptr);

  // The first scene again, after every singleton is gone.
  std::weak_ptr<TitleApp> old = appBase;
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
  EXPECT_FALSE(host::engine::Application::hooks().pause);

  object = host::engine::SceneObject::create("Preloader");
  preloader = object->addComponent<apptest::TestPreloader>();
  preloader->start();
  frames(2);
  ASSERT_TRUE(appBase);
  EXPECT_EQ(appBase->stateManager()->requests.size(), 1u);
  EXPECT_EQ(vantrel::Ticker::getInstance()->listenerSec1Count(), 1u);  // the life restorer, once
}

}  // namespace

namespace {

TEST_F(AppStart, AMobileOnlineStartOffersANewerBundleOnce) {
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
      // The host component marks every start of this platform as mobile in the
      // repository, which is what the check reads.
      {R"({"response":{"apiHost":"https://api.good","appType":"canvas","actualBundleVersion":"5"}})", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vars);
    TearDown();
    SetUp();
    ping(c.online);
    std::filesystem::create_directories(folder + "/builtin/Embed/texts");
    {
      std::ofstream(folder + "/builtin/Embed/texts/bundleVersion.json") << "1";
    }
    host::system::EmbeddedTexts::setFolder(folder + "/builtin/Embed/texts");
    startApp(c.vars);
    ASSERT_TRUE(appBase);
    auto* dialogs = vantrel::app::Repository::getInstance()->dialogManager();
    ASSERT_NE(dialogs, nullptr);
    ASSERT_EQ(dialogs->requests.size(), c.offered ? 1u : 0u);
    if (c.offered) {
      EXPECT_EQ(dialogs->requests[0].name, "PopupGameUpdate");
      EXPECT_TRUE(dialogs->requests[0].top);
      auto params = std::dynamic_pointer_cast<vantrel::app::GameUpdateParams>(dialogs->requests[0].params);
      ASSERT_TRUE(params);
      EXPECT_EQ(params->forceUpdate, c.force);
    }
    host::system::EmbeddedTexts::setFolder("");
  }
}

TEST_F(AppStart, ReloadUserRunsTheScenarioAgainAndStartsTheFirstStateAgain) {
  startApp(R"({"response":{"appType":"mobile"}})");
  ASSERT_TRUE(appBase);
  appBase->reloadUser();
  EXPECT_EQ(appBase->scenario()->passes(), 2);
  EXPECT_EQ(appBase->stateManager()->requests.size(), 2u);
  EXPECT_FALSE(vantrel::app::Repository::getInstance()->dialogManager()->waitScreenVisible);
  EXPECT_EQ(vantrel::Ticker::getInstance()->listenerSec1Count(), 1u);
}

}  // namespace
