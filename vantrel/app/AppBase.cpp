/*
 * Takes the game from its configuration to its first state, then handles reloads, the back button
 * and a full disk. construct leads into initialize, which builds the layers, the context, the
 * ticker and the connector and hands over to an init scenario. When the scenario reports COMPLETE,
 * the managers, the tutorials and the first state follow. AppBase fixes this order and leaves
 * title-specific steps to overrides, several of which M3AppBase supplies. _steps records the
 * milestones in the order they were passed.
 */
#include "vantrel/app/AppBase.h"

#include <cstdlib>

#include "display/core/Lumen.h"
#include "display/game/Delayed.h"
#include "display/display/Stage.h"
#include "display/errors/AbstractMethodError.h"
#include "display/events/KeyboardEvent.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/events/Event.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/misc/JsonCodec.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassInfo.h"
#include "inject/reflection/ClassOf.h"
#include "mvc/extensions/eventCommandMap/EventCommandMapExtension.h"
#include "mvc/extensions/eventDispatcher/EventDispatcherExtension.h"
#include "mvc/framework/impl/Context.h"
#include "mvc/framework/impl/MvcInjector.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/Ticker.h"
#include "vantrel/admin/M3ConsoleManager.h"
#include "vantrel/analytics/AnalyticsEvent.h"
#include "vantrel/analytics/AnalyticsExtension.h"
#include "vantrel/analytics/M3AnalyticsExtension.h"
#include "vantrel/analytics/commands/AnaliticsCombinationsCommand.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/DeviceServices.h"
#include "vantrel/app/GameConfigurationBase.h"
#include "vantrel/app/GameInitScenario.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/InternetExtension.h"
#include "host/engine/Application.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/LocalUserStore.h"
#include "vantrel/domain/M3LocalUserDataProcessor.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/game/commands/InteractionCommand.h"
#include "vantrel/game/commands/SwipeCommand.h"
#include "vantrel/game/commands/UpdateMovesCountCommand.h"
#include "vantrel/sound/BuiltinSoundLoader.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/resources/T.h"
#include "vantrel/services/FullDiskManager.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/services/RemoteConfigController.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/services/VersionExtension.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/StateEventProxy.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/ui/accrualsEffect/AccrualsEffect.h"
#include "vantrel/windows/WindowParams.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::app {

using inject::reflection::classOf;

AppBase::AppBase() = default;

// Takes back what start-up left with longer-lived owners. Each step is guarded by a check, so
// members that were never set, because the start stopped early, are skipped.
AppBase::~AppBase() {
  // The repository may outlive this application: it must not keep its injector.
  if (auto* repository = Repository::getInstance(); repository && _injector && repository->injector() == _injector.get())
    repository->injector(nullptr);
  // The registered callback captures this and a pending retry points at it, so both must be gone
  // before the object is.
  if (_fullDiskHandler) {
    services::FullDiskManager::registerFullDiskErrorCallback(nullptr);
    game::Delayed::killCallsTo1(foundation::Callback<void(std::string)>(this, &AppBase::onFullDiskErrorHandler));
  }
  // A load under way holds the manager through its tasks.
  if (_stateManager) _stateManager->dispose();
  // SoundManager was given a raw pointer, which would dangle once _builtinSounds is released. A
  // loader set by someone else is left in place.
  if (_builtinSounds && sound::SoundManager::soundLoader() == _builtinSounds.get())
    sound::SoundManager::setSoundLoader(nullptr);
  if (_context && !_context->destroyed()) _context->destroy();
}

// Does the work outside the constructor because it calls virtual steps: during AppBase's
// constructor a call to initSingletons would not reach the override in M3AppBase.
void AppBase::construct() {
  _appConfig = ApplicationConfig::getInstance();
  configureConnector();
  const std::string parameters =
      misc::JsonCodec::jsonEncode(_appConfig->config()).value_or("{}");
  // The map holds the session token and service keys: only its size goes out.
  Cc::log("AppBase.new appParameters=(" + std::to_string(_appConfig->config().size()) +
          " keys), where appType = " + PlatformInfo::getAppType());
  (void)parameters;
  // In M3AppBase this asks for the M3Repository, and it runs before _repository is read below.
  initSingletons();
  _repository = Repository::getInstance();
  domain::LocalData::init(_appConfig->appId());
  _appConfig->disableLiderboardRawardForAdmins();
  _steps.push_back("constructed");
  initialize();
}

void AppBase::initialize() {
  if (NativePreloader::rootStage)
    NativePreloader::rootStage->addEventListener("unload", foundation::events::EventListener(this, &AppBase::onAppExit));
  lumen::core::Lumen* lumen = lumen::core::Lumen::current;
  // The screen-size report sent after the scenario reads the stage from here. Without Lumen the
  // repository gets no stage.
  if (_repository && lumen) _repository->setStage(lumen->stage());
  if (_repository) _repository->resizer()->init(BasePreloader::SWF_WIDTH, BasePreloader::SWF_HEIGHT);
  _steps.push_back("resizer");
  _rootApp = std::make_shared<foundation::display::Sprite>();
  if (lumen) lumen->root()->addChild(M3ApplicationLayers::getShared());
  _steps.push_back("layers");
  // The base version throws, so a title must override it to get past this point.
  setupEmbedManager();
  // _injector and _ed are set from here on; the configuration, the sound manager and the scenario
  // below all come through the injector.
  initMvc();
  _steps.push_back("context");
  Ticker* ticker = Ticker::getInstance();
  ticker->init();
  ticker->start();
  _steps.push_back("ticker");
  startConnector();
  // Installs the title's configuration; its checks stop the start.
  if (const inject::reflection::ClassInfo* type = configuratorClass()) {
    // A class that is not a GameConfigurationBase casts to null, and the start ends with an error
    // that names the class.
    _configuration = std::dynamic_pointer_cast<GameConfigurationBase>(_injector->instantiateUnmapped(type));
    if (!_configuration) throw foundation::errors::Error("Critical ! No configurator " + type->name());
  } else {
    _configuration = createConfigurator();
  }
  // The configuration gets the injector before its configure methods are called.
  _configuration->injector = _injector;
  _injector->map(classOf<GameConfigurationBase>()).toValue(foundation::Value(_configuration));
  // Each level's context asks for it by its interface.
  _injector->map(classOf<IGameConfiguration>()).toValue(foundation::Value(_configuration));
  // The bindings have to be in place before startSoundManager, which asks the injector for the
  // class bound here.
  _configuration->configureCoreClasses();
  _configuration->internalConfigureUIClasses();
  _steps.push_back("configuration");
  if (ApplicationConfig::isMobile())
    Cc::logch("App", "initialization launchVars => (" + std::to_string(_appConfig->config().size()) + " keys)");
  // Only an admin with a running Lumen gets the key handler, which can close all dialogs, and the
  // statistics display.
  if (_appConfig->isAdmin() && lumen) {
    lumen->stage()->addEventListener(lumen::events::KeyboardEvent::KEY_UP,
                                     lumen::events::EventListener(this, &AppBase::onKeyUp));
    lumen->showStatsAt("right", "bottom", -1);
  }
  startSoundManager();
  _steps.push_back("sound");
  const bool mobile = ApplicationConfig::isMobile();
  // Both scenarios share one type and are told apart by the mapping's name, "mobile" or "social".
  _scenario = _injector->getInstance<GameInitScenario>(mobile ? "mobile" : "social");
  if (!_scenario) throw foundation::errors::Error("Critical ! No scenario");
  if (mobile && _repository) _repository->isMobile(true);
  // Mapped again without a name, so that later lookups get this very instance and need not know
  // the platform.
  _injector->map(classOf<GameInitScenario>()).toValue(foundation::Value(_scenario));
  _steps.push_back(mobile ? "scenario mobile" : "scenario social");
  FPSCounter::getInstance()->init();
  // The listener goes in before initApi; a scenario that completed within that call would
  // otherwise go unheard and the start would stop there.
  _scenario->addEventListener(GameInitScenario::COMPLETE,
                              foundation::events::EventListener(this, &AppBase::onGameInited));
  _scenario->initApi();
}

void AppBase::configureConnector() {
  // The start configuration's token and address; local answers on mobile builds.
  const foundation::Value& token = _appConfig->getParameter("token");
  const foundation::Value& apiHost = _appConfig->getParameter("apiHost");
  // A token or address that is not a string is passed as nullopt, not as an empty text.
  net::ApiConnector::getInstance()->configure(
      token.isString() ? std::optional<std::string>(token.asString()) : std::nullopt,
      apiHost.isString() ? std::optional<std::string>(apiHost.asString()) : std::nullopt, ApplicationConfig::isMobile());
}

void AppBase::startConnector() {
  // The connector starts online or offline as the internet check found.
  services::NativeAppHelper::internetAvailable() = InternetExtension::isConnectionAvaliable();
  net::ApiConnector::getInstance()->setup();
}

void AppBase::startSoundManager() {
  // The class is the configuration's binding.
  _soundManager = _injector->getInstance<sound::SoundManager>();
  // Without a sound manager the start goes on, and no loader is installed.
  if (!_soundManager) return;
  // Without a catalogue the built-in common pack is read here.
  if (!sound::SoundManager::soundLoader()) {
    // The member owns the loader, as SoundManager receives only a raw pointer; the destructor
    // withdraws that pointer.
    _builtinSounds = std::make_shared<sound::BuiltinSoundLoader>(ApplicationConfig::isMobile());
    sound::SoundManager::setSoundLoader(_builtinSounds.get());
    _builtinSounds->loadPack(sound::BuiltinSoundLoader::SOUNDS_COMMON_DATA);
  }
  // A loader is set by now in either case, whether the built-in one or one that was there before.
  _soundManager->init();
  // Only an M3Repository takes the sound manager. The cast gives null for another kind of
  // repository, or for none, and then nothing is handed on.
  if (auto* repository = dynamic_cast<domain::M3Repository*>(_repository)) repository->soundManager(_soundManager);
}

void AppBase::initMvc() {
  // Installs the dispatcher, the command map and the analytics extension in that order. The last
  // one is chosen by getAnalyticExtensionClass, the hook through which M3AppBase puts in its own.
  _context = std::make_shared<mvc::framework::impl::Context>();
  // The analytics extension asks for the event-to-command map: it comes last.
  _context->install(foundation::ValueArray{classOf<mvc::extensions::eventDispatcher::EventDispatcherExtension>()->toValue(),
                                           classOf<mvc::extensions::eventCommandMap::EventCommandMapExtension>()->toValue(),
                                           getAnalyticExtensionClass()->toValue()});
  _context->initialize();
  _injector = _context->injector();
  _ed = _injector->getInstance<foundation::events::IEventDispatcher>();
  // The injector is mapped to itself, so that objects it builds can ask for it as a dependency.
  _injector->map(classOf<inject::Injector>()).toValue(foundation::Value(_injector));
  // What the states put in the application's injector for others (the map's
  // menu for the map tutorials) goes in through the repository.
  if (_repository) _repository->injector(_injector);
  // The repository's events travel on the context's shared dispatcher.
  if (_repository && !_repository->eventDispatcher())
    if (auto shared = std::dynamic_pointer_cast<foundation::events::EventDispatcher>(_ed))
      _repository->eventDispatcher(shared);
}

void AppBase::onGameInited(foundation::events::Event&) {
  Cc::logch("App", "----- Scenario inited -----");
  // The handler runs once. reloadUser makes the same scenario complete again, and a listener left
  // here would configure the managers and start the tutorials a second time.
  _scenario->removeEventListener(GameInitScenario::COMPLETE,
                                 foundation::events::EventListener(this, &AppBase::onGameInited));
  _steps.push_back("scenario complete");
  // The remote flags are fetched once the game knows its player.
  services::RemoteConfigController::getInstance()->initialize();
  // The analytics commands run before configureStateManager, so they cannot count on the state
  // manager being in the repository.
  if (_ed) {
    analytics::AnalyticsEvent loaded(analytics::AnalyticsEvent::SCENARIO_LOADED);
    _ed->dispatchEvent(loaded);
  }
  configureStateManager();
  if (_repository && _repository->isMobile()) {
    // The flag tells the destructor that there is a callback to remove. Registration comes before
    // checkFreeSpace, so that a shortage found by this first check already has a handler.
    _fullDiskHandler = true;
    services::FullDiskManager::registerFullDiskErrorCallback(
        [this](const std::string& description) { onFullDiskErrorHandler(description); });
    services::FullDiskManager::checkFreeSpace(0);
  }
  startGame();
}

void AppBase::configureStateManager() {
  Cc::logch("App", "<< configure state manager");
  // The dialog manager is optional. It is put in the repository before it starts, and later code
  // reaches it there, checking for null.
  if (auto dialogs = _injector->getInstance<windows::dialogManager::DialogManager>()) {
    if (_repository) _repository->dialogManager(dialogs);
    dialogs->start();
  }
  _stateManager = _injector->getInstance<state::StateManager>();
  if (_repository) _repository->stateManager(_stateManager);
  _stateManager->start(std::make_shared<state::StateEventProxy>());
  _steps.push_back("managers");
  // The console manager exists for admins only. It is made here and not by the injector, so
  // injectInto has to fill in its dependencies.
  if (_appConfig && _appConfig->isAdmin()) {
    _consoleManager = std::make_shared<admin::M3ConsoleManager>(_stateManager);
    _injector->injectInto(_consoleManager);
  }
  // Comes after the state manager has started; the base version throws, so a title must register
  // its states in an override.
  populateGameStates();
}

// The order matters: the tutorial manager looks first at every state request, so it must be
// running before startState makes the first one.
void AppBase::startGame() {
  Cc::logch("App", "<< startGame");
  warmUp();
  if (BasePreloader* preloader = BasePreloader::getInstance()) preloader->cancelStackCheck();
  startTutorial();
  startState();
}

void AppBase::startTutorial() {
  Cc::logch("App", "<< startTutorial");
  populateTutorialStates();
  // The one tutorial manager: one step per enabled tutorial, and the first
  // look at every state request from now on.
  using inject::reflection::classOf;
  // Tutorials are optional: with no mapping, or a null manager, the game goes on to its first
  // state and the "tutorial" step is not recorded.
  if (!_injector || !_stateManager || !_injector->hasMapping(classOf<tutorial::ITutorialManager>())) return;
  _tutorialManager = _injector->getInstance(classOf<tutorial::ITutorialManager>()).as<tutorial::ITutorialManager>();
  if (!_tutorialManager) return;
  // The tutorial manager gets a plain pointer and no share in the ownership; _stateManager stays
  // the application's.
  _tutorialManager->initialize(_stateManager.get());
  _tutorialManager->start();
  _steps.push_back("tutorial");
}

void AppBase::startState() {
  Cc::logch("App", "<< startState");
  // Added before the request, so that a state which starts at once is noticed too. onReloaded also
  // comes through here, so after a reload onFirstStateStarted runs again, update check included.
  if (_repository && _repository->eventDispatcher())
    _repository->eventDispatcher()->addEventListener(
        "stateStarted", foundation::events::EventListener(this, &AppBase::onFirstStateStarted));
  startStateInternal();
}

void AppBase::onFirstStateStarted(foundation::events::Event&) {
  Cc::logch("App", "<< onFirstStateStarted");
  // From here on an unload no longer sends the "close" log, which therefore marks players who left
  // before the first state.
  if (NativePreloader::rootStage)
    NativePreloader::rootStage->removeEventListener("unload",
                                                    foundation::events::EventListener(this, &AppBase::onAppExit));
  if (_repository) {
    // Removed at once, since each later state start would otherwise run this handler again.
    if (_repository->eventDispatcher())
      _repository->eventDispatcher()->removeEventListener(
          "stateStarted", foundation::events::EventListener(this, &AppBase::onFirstStateStarted));
    _repository->gameStarted(true);
  }
  _steps.push_back("first state started");
  // The update check is for mobile builds with a connection; all others are done here.
  if (!_repository || !_repository->isMobile() || !InternetExtension::isConnectionAvaliable()) return;
  const int bundle = services::VersionExtension::bundleVersion();
  const int actual = _appConfig->actualBundleVersion();
  Cc::logch("App", "Checking game updates");
  Cc::logch("App", "current version: " + std::to_string(bundle));
  Cc::logch("App", "actual version: " + std::to_string(actual));
  // With bundle version 12 installed, an actual version of 12 or 11 ends here, while 13 goes on to
  // the update window.
  if (actual <= bundle) return;
  const bool force = _appConfig->forceUpdate();
  Cc::logch("App", std::string("Game requires update, showing update windows with forceUpdate = ") +
                       (force ? "true" : "false"));
  auto params = std::make_shared<GameUpdateParams>();
  params->forceUpdate = force;
  // Texts by id until localisation arrives (a missing text shows its id).
  params->title = "softUpdate_title_mob";
  params->message = "softUpdate_message_mob";
  params->updateBtnText = "softUpdate_update_mob";
  // Without a dialog manager the needed update is only logged.
  if (auto* dialogs = _repository->dialogManager()) dialogs->createWindow("PopupGameUpdate", params, true);
}

// Runs the existing scenario again. COMPLETE now leads to onReloaded, which goes straight to
// startState, so the managers and tutorials set up by onGameInited are kept. The wait screen stays
// up until then.
void AppBase::reloadUser() {
  Cc::log("AppBase.reloadUser()");
  if (_repository && _repository->dialogManager()) _repository->dialogManager()->setWaitScreenVisible(true, true);
  _scenario->addEventListener(GameInitScenario::COMPLETE, foundation::events::EventListener(this, &AppBase::onReloaded));
  _scenario->reload();
}

void AppBase::onReloaded(foundation::events::Event&) {
  Cc::log("AppBase.onReloaded()");
  _scenario->removeEventListener(GameInitScenario::COMPLETE,
                                 foundation::events::EventListener(this, &AppBase::onReloaded));
  if (_repository && _repository->dialogManager()) _repository->dialogManager()->setWaitScreenVisible(false);
  startState();
}

void AppBase::onKeyUp(lumen::events::Event* event) {
  // The cast is unchecked and relies on this handler being added for KEY_UP alone, as initialize
  // does.
  auto* key = static_cast<lumen::events::KeyboardEvent*>(event);
  if (key->keyCode() != 27 || !_repository || !_repository->dialogManager()) return;
  _repository->dialogManager()->closeAll();
}

void AppBase::escapeButtonClicked() {
  Cc::logch("App", "back button");
  _steps.push_back("back button");
  // The dialogs take the key first (an open dialog, a running tutorial, the
  // wait screen); a state still loading gets nothing.
  if (_repository && _repository->dialogManager() && _repository->dialogManager()->onEscapeButtonClicked()) return;
  if (!_stateManager) return;
  // The shared pointer keeps the state alive during the call, even if its handler moves the game
  // on to another state.
  const std::shared_ptr<state::GameState> current = _stateManager->currentState();
  if (current && current->active()) current->onEscapeButtonClicked();
}

// The kind is also kept in _sentLogs, in the order of sending.
void AppBase::sendLog(const std::string& kind) {
  _sentLogs.push_back(kind);
  DeviceServices::sendSupportLog(kind);
}

void AppBase::onAppExit(foundation::events::Event&) { sendLog("close"); }

void AppBase::restart() {
  if (_repository) _repository->reloadPage();
}

// Replaces all open dialogs with the error alert and retries later if that does not succeed. The
// text is taken by value because the delayed call has to carry it on.
void AppBase::onFullDiskErrorHandler(std::string description) {
  Cc::error("onFullDiskErrorHandler : " + description);
  windows::dialogManager::DialogManager* dialogs = _repository ? _repository->dialogManager() : nullptr;
  try {
    if (dialogs) {
      auto params = std::make_shared<windows::ErrorDialogWindowParams>();
      // Closing the alert quits the application, so the player cannot go on with a full disk.
      params->callback = [this] { onFullDiskErrorAlertClosed(); };
      params->title = resources::T::text("disk_full_error_title");
      params->message = resources::T::text("disk_full_error_message");
      dialogs->closeAll();
      dialogs->createWindow("ErrorTemplate", params, false);
      // Only a current window counts as success. A missing dialog manager, an exception and a
      // window that did not appear all end at the delayed call below.
      if (dialogs->currentWindow()) return;
    }
  } catch (const std::exception&) {
    // Tried again below, like a dialog that could not show yet.
  }
  // Each retry enters this method again with the same description, until a window is up. The
  // destructor cancels a pending one by the same object and method.
  game::Delayed::call1<std::string>(
      2, foundation::Callback<void(std::string)>(this, &AppBase::onFullDiskErrorHandler), std::move(description));
}

void AppBase::onFullDiskErrorAlertClosed() { host::engine::Application::quit(); }

// These steps have no default: a title that reaches one without overriding it stops with an error.
void AppBase::setupEmbedManager() { throw lumen::errors::AbstractMethodError(); }
// Called only when configuratorClass gives null.
std::shared_ptr<GameConfigurationBase> AppBase::createConfigurator() { throw lumen::errors::AbstractMethodError(); }
void AppBase::startStateInternal() { throw lumen::errors::AbstractMethodError(); }
void AppBase::populateGameStates() { throw foundation::errors::Error("Game states not populate"); }
void AppBase::populateTutorialStates() { throw foundation::errors::Error("Totorial states not populate"); }

// ---------------------------------------------------------------- match-3

M3AppBase::FirstState M3AppBase::chooseFirstState(bool isMobile, bool loggedIn, int lastLevel, bool autostart,
                                                  int lastLocation) {
  // The order of the checks decides: a mobile player who is not logged in gets the main menu even
  // at level 1 with autostart. On other platforms the login plays no part.
  if (isMobile && !loggedIn) return {"main_menu_state", "", 0};
  // Last level 1 with autostart opens "lvl1" directly; last level 2, or no autostart, opens the
  // map at the last location.
  if (lastLevel == 1 && autostart) return {"level_state", "lvl1", 0};
  return {"map_state", "", lastLocation};
}

void M3AppBase::initSingletons() {
  domain::M3Repository::getInstance();
  // The local user store, so that a pause writes the player's progress,
  // and the connector's way to it.
  domain::M3LocalUserDataProcessor::getInstance();
  net::ILocalUserStore::set(std::make_shared<domain::LocalUserStore>());
}

const inject::reflection::ClassInfo* AppBase::getAnalyticExtensionClass() const {
  return classOf<analytics::AnalyticsExtension>();
}

// initMvc picks this up through the virtual call, so the match-3 extension is installed in place
// of the base one, not beside it.
const inject::reflection::ClassInfo* M3AppBase::getAnalyticExtensionClass() const {
  return classOf<analytics::M3AnalyticsExtension>();
}

void M3AppBase::warmUp() {
  // Read the move commands' injection descriptions now, not on the first move.
  _injector->getTypeDescription(classOf<game::commands::InteractionCommand>());
  _injector->getTypeDescription(classOf<game::commands::SwipeCommand>());
  _injector->getTypeDescription(classOf<game::commands::UpdateMovesCountCommand>());
  _injector->getTypeDescription(classOf<analytics::commands::AnaliticsCombinationsCommand>());
  ui::accrualsEffect::AccrualsEffect::init();
  _steps.push_back("warm-up");
}

// The fallback for a title that names no configurator class of its own.
std::shared_ptr<GameConfigurationBase> M3AppBase::createConfigurator() {
  return std::make_shared<M3GameConfigurationBase>();
}

void M3AppBase::startStateInternal() {
  auto* user = domain::M3Repository::getInstance()->user();
  int lastLevel = 1;
  // The key of the last entry counts as the last level: entries 1, 2 and 3 give 3. A missing user,
  // or one without levels, counts as level 1 and so can be sent straight into it.
  if (user && !user->levels().empty()) lastLevel = user->levels().rbegin()->first;
  const int location = user ? user->findLastOpenedLocation() : 0;
  // Read at every start of a state, so a login made before a reload can lead to the map where the
  // main menu came up earlier.
  const bool loggedIn = _repository && _repository->socNetStatus() == "connected";
  const FirstState first = chooseFirstState(ApplicationConfig::isMobile(), loggedIn, lastLevel,
                                            _appConfig->autostartLevelFromPreloader(), location);
  std::shared_ptr<state::GameStateData> data;
  // The level name travels through the repository and not with the request, so it has to be set
  // before the state is asked for.
  if (!first.level.empty()) domain::M3Repository::getInstance()->selectedLevel(first.level);
  if (first.state == state::M3StatesList::MAP_STATE) {
    data = std::make_shared<state::GameStateData>();
    data->location = location::LocationManager::getLocationById(first.location);
  }
  // Only the map request carries data, namely its location; for the main menu and the level it is
  // null.
  _stateManager->manualStateRequest(first.state, data);
}

}  // namespace vantrel::app
