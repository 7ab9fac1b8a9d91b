#pragma once
#include <functional>
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "foundation/display/Sprite.h"
#include "vantrel/app/BasePreloader.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace inject {
class Injector;
namespace reflection {
class ClassInfo;
}
}  // namespace inject
namespace mvc::framework::impl {
class Context;
}
namespace foundation::events {
class IEventDispatcher;
class Event;
}
namespace vantrel {
class ApplicationConfig;
}
namespace vantrel::state {
class StateManager;
}
namespace vantrel::sound {
class BuiltinSoundLoader;
class SoundManager;
}

namespace vantrel::admin {
class M3ConsoleManager;
}
namespace vantrel::tutorial {
class ITutorialManager;
}

namespace vantrel::app {

class GameConfigurationBase;
class GameInitScenario;
class Repository;

// What the update popup shows.
using GameUpdateParams = windows::dialogManager::dialogWindowParams::GameUpdateParams;

// The application object: wires the services, the layers, the context and
// injector, the title's configuration, the sound manager and the start-up
// scenario, then starts the managers and asks the title for the first state.
// Built in two steps (construct, then run) so that the title's overrides
// take part in the start.
class AppBase : public foundation::Object, public IApplication {
 public:
  AppBase();
  ~AppBase() override;

  template <class T>
  static std::shared_ptr<T> create() {
    auto app = std::make_shared<T>();
    app->construct();
    return app;
  }

  // The construction steps, ending with initialize.
  void construct();
  // The server connector: configured from the start configuration, started
  // once the ticker runs.
  void configureConnector();
  void startConnector();
  virtual void initSingletons() {}
  virtual void initialize();
  virtual void initMvc();
  // The analytics extension the application context installs.
  virtual const inject::reflection::ClassInfo* getAnalyticExtensionClass() const;
  // Takes the sound manager from the injector and starts it.
  void startSoundManager();
  virtual void onGameInited(foundation::events::Event& event);
  virtual void configureStateManager();
  virtual void startGame();
  virtual void warmUp() {}
  virtual void startTutorial();
  void startState();
  virtual void onFirstStateStarted(foundation::events::Event& event);
  // Logs in again and returns to the first state.
  virtual void reloadUser();
  virtual void onReloaded(foundation::events::Event& event);
  virtual void onKeyUp(lumen::events::Event* event);
  void sendLog(const std::string& kind) override;
  void escapeButtonClicked() override;
  virtual void onAppExit(foundation::events::Event& event);
  virtual void restart();
  // The full-disk alert: shown as soon as a dialog can be, and closing it
  // quits.
  virtual void onFullDiskErrorHandler(std::string description);
  virtual void onFullDiskErrorAlertClosed();

  // The title's part.
  virtual void setupEmbedManager();
  virtual std::shared_ptr<GameConfigurationBase> createConfigurator();
  // The title's configurator by class, made through the application
  // injector; none: createConfigurator makes it.
  virtual const inject::reflection::ClassInfo* configuratorClass() const { return nullptr; }
  virtual void startStateInternal();
  virtual void populateGameStates();
  virtual void populateTutorialStates();

  const std::shared_ptr<inject::Injector>& injector() const { return _injector; }
  mvc::framework::impl::Context* context() const { return _context.get(); }
  state::StateManager* stateManager() const { return _stateManager.get(); }
  GameInitScenario* scenario() const { return _scenario.get(); }
  admin::M3ConsoleManager* consoleManager() const { return _consoleManager.get(); }
  tutorial::ITutorialManager* tutorialManager() const { return _tutorialManager.get(); }
  const std::vector<std::string>& steps() const { return _steps; }
  const std::vector<std::string>& sentLogs() const { return _sentLogs; }

 protected:
  std::shared_ptr<state::StateManager> _stateManager;
  std::shared_ptr<foundation::display::Sprite> _rootApp;
  Repository* _repository = nullptr;
  ApplicationConfig* _appConfig = nullptr;
  std::shared_ptr<mvc::framework::impl::Context> _context;
  std::shared_ptr<inject::Injector> _injector;
  std::shared_ptr<foundation::events::IEventDispatcher> _ed;
  std::shared_ptr<GameInitScenario> _scenario;
  std::shared_ptr<GameConfigurationBase> _configuration;
  std::shared_ptr<sound::SoundManager> _soundManager;
  // The built-in sound packs while no catalogue serves the sound manager.
  std::shared_ptr<sound::BuiltinSoundLoader> _builtinSounds;
  // The administrators' console command set.
  std::shared_ptr<admin::M3ConsoleManager> _consoleManager;
  // The tutorial manager of the run, started before the first state.
  std::shared_ptr<tutorial::ITutorialManager> _tutorialManager;
  // Whether the full-disk alert is this application's to show.
  bool _fullDiskHandler = false;
  // What ran, in order (for the start's own checks and the log).
  std::vector<std::string> _steps;
  std::vector<std::string> _sentLogs;
};

// The match-3 engine's application: its singletons, the warm-up of the
// board commands, and the title's first-state rule.
class M3AppBase : public AppBase {
 public:
  struct FirstState {
    std::string state;
    std::string level;  // "lvl1" for the level state
    int location = 0;   // for the map state
    bool operator==(const FirstState&) const = default;
  };
  // The first state: the main menu for a mobile build without a social
  // login; else level 1 straight away when the last level is 1 and the flag
  // says so, else the map on the last opened location.
  static FirstState chooseFirstState(bool isMobile, bool loggedIn, int lastLevel, bool autostart, int lastLocation);

  void initSingletons() override;
  void warmUp() override;
  const inject::reflection::ClassInfo* getAnalyticExtensionClass() const override;
  std::shared_ptr<GameConfigurationBase> createConfigurator() override;
  void startStateInternal() override;
  void populateTutorialStates() override {}
  void setupEmbedManager() override {}
};

}  // namespace vantrel::app
