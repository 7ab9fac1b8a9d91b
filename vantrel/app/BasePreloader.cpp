/*
 * Brings the program from engine start to a running application, with a loading screen in between.
 * The native side installs the engine hooks, reads the embedded launch variables, sets up the
 * display and turns screen size, keys and pause notices into calls. The match-3 side fills the
 * configuration, shows the loading screen and starts a reachability check, whose answer creates
 * the registered main class. Once in the juggler, advanceTime drives that check, the simulated
 * progress and two watchdog timers. Pause, return and exit are passed on as events on the shared
 * root stage.
 */
#include "vantrel/app/BasePreloader.h"

#include <algorithm>
#include <cmath>

#include "display/animation/Juggler.h"
#include "display/core/Lumen.h"
#include "display/display/Stage.h"
#include "display/events/KeyboardEvent.h"
#include "display/textures/LumenTexture.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "host/engine/Application.h"
#include "host/engine/Camera.h"
#include "host/engine/Engine.h"
#include "host/engine/Input.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Screen.h"
#include "host/system/Clock.h"
#include "host/system/DataFolder.h"
#include "vantrel/services/VersionExtension.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/app/DeviceServices.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LocalDataHelper.h"
#include "vantrel/domain/LocalDataProcessor.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/loader/nativeLoaders/NetworkLoadingItem.h"
#include "vantrel/services/CoroutineScheduler.h"
#include "vantrel/social/SocialUser.h"

namespace vantrel::app {

namespace {

constexpr const char* LAUNCH_VARS = "config.launchVars";

// The map is built on first use, so a factory registered during static initialization finds it
// ready whatever the order of the source files.
std::map<std::string, BasePreloader::MainFactory>& mainClasses() {
  static std::map<std::string, BasePreloader::MainFactory> value;
  return value;
}

// A none value gives an empty text, which lets callers test for a missing setting with empty().
std::string textOf(const foundation::Value& map, const char* key) {
  const foundation::Value& v = map[key];
  return v.isNone() ? std::string() : v.toString();
}

// Reports only presence and size, so the contents of the launch variables stay out of the log.
std::string rawFacts(bool embed) {
  const auto raw = domain::LocalDataProcessor::forceGetRawResponce(LAUNCH_VARS, embed);
  return raw ? "exists, length " + std::to_string(raw->size()) : "none";
}

// The API host of a copy whose check value holds: the saved file's when it
// verifies, else the built-in one's. Unchecked copies never choose where the
// session token goes.
std::optional<std::string> trustedApiHost() {
  // False reads the saved copy and true the embedded one. A copy that is absent, fails its check
  // value or has no text host passes the turn to the next.
  for (bool embed : {false, true}) {
    const auto data = domain::LocalDataHelper::readResponse(LAUNCH_VARS, domain::LocalDataProcessor::DOMAIN_COMMANDS,
                                                            embed);
    if (!data || domain::LocalDataProcessor::calcKey(data->json) != data->hash) continue;
    const foundation::Value reply = domain::LocalDataProcessor::jsonToDictionary(data->json);
    const foundation::Value& response = reply["response"];
    if (response.isMap() && response["apiHost"].isString()) return response["apiHost"].asString();
  }
  return std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------- progress bar

BaseProgressBar::BaseProgressBar() {
  name("ProgressBar");
  // Without a current juggler the bar still exists but nothing advances it. The flag remembers
  // whether there is a registration to undo.
  if (auto* juggler = lumen::animation::Juggler::current()) {
    juggler->add(this);
    _inJuggler = true;
  }
}

void BaseProgressBar::dispose() {
  // Leaves the juggler before the sprite is disposed, so no later tick reaches a dead bar.
  // Clearing the flag keeps a second dispose from removing it again.
  if (_inJuggler) {
    if (auto* juggler = lumen::animation::Juggler::current()) juggler->remove(this);
    _inJuggler = false;
  }
  Sprite::dispose();
}

void BaseProgressBar::progress(double value) {
  value = std::clamp(value, 0.0, 1.0);
  if (value == 0 || value >= _progress) _newProgress = value;
}

// Growth is limited by speed and stops exactly at the target, while a reset to 0 happens in one
// step. Nothing is redrawn when the bar is already at its target.
void BaseProgressBar::advanceTime(float time) {
  if (_progress == _newProgress) return;
  if (_newProgress < _progress)
    _progress = _newProgress;  // only 0 gets here
  else
    _progress = std::min(_progress + PERCENTS_PER_SECOND * time, _newProgress);
  updateProgress();
}

void BaseProgressBar::updateProgress() {}

// ---------------------------------------------------------------- native side

std::shared_ptr<foundation::display::Stage> NativePreloader::rootStage;

// The hooks capture this object, so they must not outlive it; the destructor clears them. They are
// a single shared set, which means one preloader at a time.
NativePreloader::NativePreloader(host::engine::SceneObject& owner) : Component(owner) {
  DeviceServices::configureUncaughtErrors();
  domain::M3Repository::getInstance();
  auto& hooks = host::engine::Application::hooks();
  hooks.pause = [this](bool paused) { onPauseNotice(paused); };
  hooks.focus = [this](bool focused) { onFocusNotice(focused); };
  hooks.quit = [this] { onQuitNotice(); };
}

NativePreloader::~NativePreloader() {
  auto& hooks = host::engine::Application::hooks();
  hooks.pause = nullptr;
  hooks.focus = nullptr;
  hooks.quit = nullptr;
  // The derived destructor has already run and taken the preloader out of this juggler, so the
  // display can go now.
  if (_lumen) _lumen->dispose();
}

// The order matters: saved data is fixed before launch variables are read, the root stage exists
// before anything can dispatch on it, and the embedded variables set the ping address and platform
// that initialize relies on.
void NativePreloader::start() {
  DeviceServices::requestAdvertisingIdentifier();
  DeviceServices::updateAutorotation();
  host::engine::Application::setConsoleVisible(false);
  DeviceServices::configureUncaughtErrors();
  _started = true;
  // Load routines step once a frame from here on.
  if (!_scheduler) _scheduler = sceneObject().addComponent<services::CoroutineSchedulerComponent>();
  Cc::log("Data path " + host::system::DataFolder::internalPath());
  Cc::log("Build version " + services::VersionExtension::buildVersion());
  domain::LocalDataHelper::fixAndroidSaveData();
  rootStage = std::make_shared<foundation::display::Stage>();
  loadVarsFromEmbedLaunchVars();
  initialize();
}

// Reads the copy shipped with the build, because these settings are needed before the saved
// configuration is examined. Without that copy the start ends with an error.
void NativePreloader::loadVarsFromEmbedLaunchVars() {
  const auto raw = domain::LocalDataProcessor::forceGetRawResponce(LAUNCH_VARS, true);
  if (!raw) throw foundation::errors::Error("Use dynamic downloader to download commands from server");
  const foundation::Value reply = domain::LocalDataProcessor::jsonToDictionary(*raw);
  const foundation::Value& response = reply["response"];
  const std::string serverVersion = textOf(response, "serverVersion");
  const std::string mode = textOf(response, "mode");
  const std::string socialPlatform = textOf(response, "socialPlatform");
  const std::string apiHost = textOf(response, "apiHost");
  DeviceServices::initAnalyticsBridge(textOf(response, "mrgsId"), textOf(response, "mrgsKey"));
  if (mode == "rc" || mode == "qa") DeviceServices::registerConsoleGesture();
  InternetExtension::PING_URL = apiHost + "/ping";
  domain::LocalDataHelper::mode = mode;
  DeviceServices::serverVersion = serverVersion.empty() ? "unkwnown" : serverVersion;
  loader::nativeLoaders::NetworkLoadingItem::SERVER_VERSION = DeviceServices::serverVersion;
  // A platform named in the launch variables wins; otherwise the device decides between the two
  // store names.
  PlatformInfo::setSocialPlatform(!socialPlatform.empty() ? socialPlatform
                                  : DeviceServices::isIos                 ? "APPSTORE"
                                                                          : "GP");
}

// Tries the checked copy first, then the saved copy without its check, then the embedded one
// without its check. The embedded copy is read only when the saved one gives no map at all. The
// result is a map in every case, possibly with few entries, so the caller can pass it on directly.
foundation::Value NativePreloader::getParamsDictionary() {
  domain::LocalDataProcessor::enabled = true;
  foundation::Value reply = domain::LocalDataProcessor::getSavedResponse(LAUNCH_VARS);
  const bool verified = reply.isMap() && reply["response"].isMap();
  if (!verified) {
    Cc::log("local config.launchVars:" + rawFacts(false));
    Cc::log("embed config.launchVars:" + rawFacts(true));
    Cc::warn(reply.isMap() ? "config.launchVars['response'] is empty!" : "config.launchVars is empty!");
    Cc::log("try get local config.launchVars without hash check");
    reply = domain::LocalDataProcessor::forceGetResponse(LAUNCH_VARS, false);
    if (!reply.isMap()) {
      Cc::warn("local config.launchVars is empty!");
      Cc::log("try get embed config.launchVars without hash check");
      reply = domain::LocalDataProcessor::forceGetResponse(LAUNCH_VARS, true);
      if (reply.isMap() && !reply["response"].isMap())
        Cc::warn("embed config.launchVars['response'] is empty!");
      else if (!reply.isMap())
        Cc::warn("embed config.launchVars is empty!");
    }
    // Sent whenever the checked read failed, even if one of the later copies then served.
    DeviceServices::sendSupportLog("launchVars");
  }
  foundation::Value params = reply.isMap() && reply["response"].isMap() ? reply["response"] : foundation::Value::map();
  if (!verified) {
    // A copy read without its check keeps its values, but not its server.
    const std::optional<std::string> host = trustedApiHost();
    // The host is replaced whether or not a checked one was found, so the unchecked copy's own
    // value does not survive.
    params.set("apiHost", host.value_or(""));
  }
  if (!params.has("socialPlatform")) params.set("socialPlatform", PlatformInfo::getSocialPlatform());
  return params;
}

// Stage and camera get their size before lumenReady builds the loading screen. The layout call
// inside resizeApp does nothing yet, as there is no container.
void NativePreloader::initLumen() {
  auto root = std::make_shared<lumen::display::Sprite>();
  _lumen = std::make_shared<lumen::core::Lumen>(root);
  resizeApp();
  lumenReady();
}

void NativePreloader::resizeApp() {
  auto& engine = host::engine::Engine::current();
  const int w = engine.screen().width();
  const int h = engine.screen().height();
  auto& camera = engine.camera();
  // The camera shows half the height to each side and is centred on an area whose origin is the
  // top left with y pointing down. A 1280 by 720 screen gives size 360 and position (640, -360).
  camera.orthographicSize = h / 2;
  camera.position = host::engine::Vector3{w * 0.5f, -h * 0.5f, camera.position.z};
  if (_lumen) {
    _lumen->stage()->stageWidth = w;
    _lumen->stage()->stageHeight = h;
  }
  mCurrentWidth = static_cast<float>(w);
  mCurrentHeight = static_cast<float>(h);
  ++_resizeCount;
  if (Repository* repository = Repository::getInstance()) repository->resizer()->resize(w, h);
  resize();
}

// Compares the screen size on each update and resizes only on a change. Keys are polled only after
// the main class has been created.
void NativePreloader::update() {
  if (!_started || !_lumen) return;
  auto& engine = host::engine::Engine::current();
  const float w = static_cast<float>(engine.screen().width());
  const float h = static_cast<float>(engine.screen().height());
  if (w != _lastScreenWidth || h != _lastScreenHeight) {
    _lastScreenWidth = w;
    _lastScreenHeight = h;
    resizeApp();
  }
  if (!_enableKeys) return;
  pollKeys();
}

void NativePreloader::pollKeys() {
  using host::engine::Input;
  for (const host::engine::KeyEvent& key : host::engine::Engine::current().input().keyEvents()) {
    const bool ctrl = key.keyCode == Input::KEY_CONTROL;
    const bool shift = key.keyCode == Input::KEY_SHIFT;
    // Escape goes straight to the application instead of the stage, and only if one exists.
    if (key.keyCode == Input::KEY_ESCAPE) {
      if (key.down)
        if (auto* preloader = BasePreloader::getInstance())
          if (IApplication* app = preloader->application()) app->escapeButtonClicked();
      continue;
    }
    if (!ctrl && !shift) continue;
    // A reference to the member, so the writes below keep the state between frames. Holding Shift
    // through ten repeats dispatches a single KEY_DOWN.
    bool& held = ctrl ? _ctrlHeld : _shiftHeld;
    if (key.down) {
      if (held) continue;  // the key repeats while held
      held = true;
      lumen::events::KeyboardEvent down(lumen::events::KeyboardEvent::KEY_DOWN, 0, 0, 0, ctrl, false, shift);
      _lumen->stage()->dispatchEvent(&down);
    } else {
      held = false;
      lumen::events::KeyboardEvent up(lumen::events::KeyboardEvent::KEY_UP);
      _lumen->stage()->dispatchEvent(&up);
    }
  }
}

void NativePreloader::onPauseNotice(bool paused) {
  DeviceServices::analyticsBridgePause(paused);
  if (!paused) {
    DeviceServices::updateAutorotation();
    DeviceServices::socialActivateApp();
  }
  // The analytics bridge hears every notice, but the game only a change. For pause, pause, resume
  // the game gets one pause and one resume, and the second pause does not move the recorded pause
  // time.
  if (paused != _gamePaused) {
    onApplicationPause(paused);
    _gamePaused = paused;
  }
}

void NativePreloader::onFocusNotice(bool focused) {
  if (focused) DeviceServices::updateAutorotation();
}

void NativePreloader::onQuitNotice() { onExit(); }

// ---------------------------------------------------------------- match-3 side

int BasePreloader::SWF_WIDTH = 850;
int BasePreloader::SWF_HEIGHT = 640;
BasePreloader* BasePreloader::_instance = nullptr;
double BasePreloader::_loadTimer = 0;

void BasePreloader::registerMainClass(const std::string& name, MainFactory factory) {
  // Registering a name again replaces its factory.
  mainClasses()[name] = std::move(factory);
}

void BasePreloader::clearMainClasses() { mainClasses().clear(); }

BasePreloader::BasePreloader(host::engine::SceneObject& owner) : NativePreloader(owner) { _instance = this; }

BasePreloader::~BasePreloader() {
  // The base destructor runs later, so the display is still alive here and can drop its pointer to
  // this object.
  if (_inJuggler && _lumen) _lumen->juggler().remove(this);
  if (_instance == this) _instance = nullptr;
}

void BasePreloader::initialize() {
  SWF_WIDTH = swfWidth();
  SWF_HEIGHT = swfHeight();
  _config = ApplicationConfig::getInstance();
  _config->init(getParamsDictionary());
  // Taken before the first load event; timeFromStartup counts from here in seconds of wall-clock
  // time.
  _loadTimer = host::system::Clock::wallMs() / 1000.0;
  sendLoadTrackEvent("PreloaderInit");
  host::engine::Application::setTargetFrameRate(60);
  // The colour is packed as red, green, blue from the high byte down, and each byte is scaled to
  // 0..1: 0xFF8000 becomes 1, about 0.5, and 0.
  const std::uint32_t color = getStageColor();
  if (auto* engine = host::engine::Engine::tryCurrent())
    engine->camera().backgroundColor = host::engine::Color{((color >> 16) & 0xff) / 255.0f,
                                                           ((color >> 8) & 0xff) / 255.0f, (color & 0xff) / 255.0f, 1};
  initLumen();
}

void BasePreloader::lumenReady() {
  _root = _lumen->root();
  // From here advanceTime runs, which also polls the reachability check started below.
  _lumen->juggler().add(this);
  _inJuggler = true;
  initPreloader();
  if (Repository* repository = Repository::getInstance()) {
    repository->isMobile(true);
    auto user = std::make_shared<social::SocialUser>();
    user->id = "adminId";
    user->firstName = getDefaultUserName();
    repository->setSocialUser(user);
  }
  _fakeProgressRunning = true;
  _fakeProgressTime = 0;
  _internetChecker.StartCheck([this](bool reachable) { createMainInternal(reachable); });
}

// Needs _root. The parts are created first and laid out by the resize after them, since resizeBack
// skips a background or bar that does not exist yet. The first watchdog starts once the screen is
// up.
void BasePreloader::initPreloader() {
  _container = std::make_shared<lumen::display::Sprite>();
  _root->addChild(_container);
  initBack();
  initLogo(_config ? _config->serverLang() : "null");
  _progressBar = createProgressBar();
  updateProgress(0);
  resize();
  _stackTimer = DELAY_BEFORE_SEND_STACK_EVENT;
}

// Takes 0 to 100 and hands the bar 0 to 1. Once the bar is gone the call is ignored and the stored
// value stays as it was.
void BasePreloader::updateProgress(double percent) {
  if (!_progressBar) return;
  _progressBar->progress(percent / 100);
  _currentProgress = percent;
}

void BasePreloader::advanceTime(float time) {
  // Comes first: an answer delivered here stops the simulated progress before it can move again in
  // this frame.
  _internetChecker.poll(time);
  if (_fakeProgressRunning) {
    _fakeProgressTime = std::min(_fakeProgressTime + time, InternetExtension::REQUEST_TIMEOUT);
    // The tween engine's default curve (ease out, power 1).
    const double p = _fakeProgressTime / InternetExtension::REQUEST_TIMEOUT;
    // Fast at first, then slower. If the preloader's share is 20, half the timeout gives p = 0.5
    // and 20 * (1 - 0.25) = 15; the full timeout gives 20.
    fakeProgress(getPreloaderLoadedPrecents() * (1 - (1 - p) * (1 - p)));
    if (p >= 1) _fakeProgressRunning = false;
  }
  // A negative timer is off. With 0.1 left and a step of 0.2 it falls to -0.1 and fires; it is set
  // to -1 before sending, so it reports once.
  if (_stackTimer >= 0) {
    _stackTimer -= time;
    if (_stackTimer <= 0) {
      _stackTimer = -1;
      sendStackEvent();
    }
  }
  if (_stateStackTimer >= 0) {
    _stateStackTimer -= time;
    if (_stateStackTimer <= 0) {
      _stateStackTimer = -1;
      sendStateStackEvent();
    }
  }
}

// The main class is created whether or not the network was reachable. Keys are enabled last, so
// they stay off if creation throws.
void BasePreloader::createMainInternal(bool) {
  _fakeProgressRunning = false;
  createMain();
  _enableKeys = true;
}

// The title must have registered its factory under mainClassName before the check answers; an
// unknown name is an error.
void BasePreloader::createMain() {
  const std::string name = mainClassName();
  auto it = mainClasses().find(name);
  if (it == mainClasses().end()) throw foundation::errors::Error("No main class " + name);
  _application = it->second();
}

double BasePreloader::timeFromStartup() const { return host::system::Clock::wallMs() / 1000.0 - _loadTimer; }

void BasePreloader::resize() { resizeBack(getWidth(), getHeight()); }

void BasePreloader::resizeBack(float w, float h) {
  // There is no container before initPreloader or after complete, and resizes can arrive at both
  // times.
  if (!_container) return;
  // The larger ratio makes the design area cover the window, cropping the other direction. For a
  // design of 850 by 640 in a 1700 by 960 window, s is max(2, 1.5) = 2, and the window measures
  // 850 by 480 in container units.
  const float s = std::max(w / static_cast<float>(swfWidth()), h / static_cast<float>(swfHeight()));
  _container->scaleX(s);
  _container->scaleY(s);
  if (_back && _back->texture()) {
    const float tw = _back->texture()->width();
    const float th = _back->texture()->height();
    // Dividing by s cancels the container's scale. In the same window a 1000 by 500 texture gives
    // max(1.7, 1.92) / 2 = 0.96, so it covers 1920 by 960 on screen. The scale is set before the
    // width and height are read for centring.
    const float b = std::max(w / tw, h / th) / s;
    _back->scaleX(b);
    _back->scaleY(b);
    _back->x((w / s - _back->width()) * 0.5f);
    _back->y((h / s - _back->height()) * 0.5f);
  }
  if (_progressBar) {
    _progressBar->x(std::floor((w / s - _progressBar->width()) * 0.5f));
    // The 50 is in container units: at a scale of 2 the bar sits 100 pixels above the bottom edge.
    // Rounding down keeps it on whole container units.
    _progressBar->y(std::floor(h / s - 50));
  }
}

// Can be called again without effect, so complete may follow an earlier removal of the bar.
void BasePreloader::destroyProgressBar() {
  if (!_progressBar) return;
  _progressBar->removeFromParent();
  _progressBar->dispose();
  _progressBar.reset();
}

void BasePreloader::hideProgress() {
  if (_progressBar) _progressBar->visible(false);
}

// The bar goes before the container that held the loading screen. Later resizes then find no
// container and return.
void BasePreloader::complete() {
  destroyProgressBar();
  if (_container) {
    _container->removeFromParent();
    _container->dispose();
  }
  _back.reset();
  _container.reset();
}

void BasePreloader::sendStackEvent() {
  _stack = true;
  sendLoadTrackEvent("PreloaderStack");
  // The timer can run out before the main class exists; then only the load event is sent.
  if (_application) _application->sendLog("stuck");
}

void BasePreloader::sendStateStackEvent() {
  _stack = true;
  sendLoadTrackEvent("PreloaderStackState");
  if (_application) _application->sendLog("stuck_state");
}

// Hands over from the loading watchdog to the one for the first state, which starts with its full
// delay.
void BasePreloader::cancelStackCheck() {
  _stackTimer = -1;
  _stateStackTimer = DELAY_BEFORE_SEND_STACK_STATE_EVENT;
}

void BasePreloader::cancelStateStackCheck() { _stateStackTimer = -1; }

void BasePreloader::reserStateStackTimer() {
  // Restarts only a timer that is still running; one that was cancelled or has fired stays off.
  if (_stateStackTimer >= 0) _stateStackTimer = DELAY_BEFORE_SEND_STACK_STATE_EVENT;
}

void BasePreloader::onExit() {
  if (!rootStage) return;
  BasePreloaderEvent event(BasePreloaderEvent::ON_EXIT);
  rootStage->dispatchEvent(event);
}

void BasePreloader::onApplicationPause(bool paused) {
  if (paused) {
    if (rootStage) {
      BasePreloaderEvent event(BasePreloaderEvent::ON_PAUSE);
      rootStage->dispatchEvent(event);
    }
    // Noted after the pause event, so the time its listeners take does not count as inactivity.
    _pauseTime = timeFromStartup();
    Cc::logch("App", "Application paused at " + std::to_string(_pauseTime));
  } else {
    const double t = timeFromStartup();
    Cc::logch("App", "Application unpaused at " + std::to_string(t));
    // An absence longer than the limit reloads, and listeners hear of it before reloadPage is
    // called. At exactly the limit or below, the game simply continues with a return event.
    if (t - _pauseTime > DELAY_BEFORE_RESTART_INACTIVE) {
      if (rootStage) {
        BasePreloaderEvent event(BasePreloaderEvent::ON_RELOAD_BY_TIMEOUT);
        rootStage->dispatchEvent(event);
      }
      if (Repository* repository = Repository::getInstance()) repository->reloadPage();
    } else if (rootStage) {
      BasePreloaderEvent event(BasePreloaderEvent::ON_RETURN_TO_GAME);
      rootStage->dispatchEvent(event);
    }
  }
  _paused = paused;
}

}  // namespace vantrel::app
