/*
 * Runs the start as a chain of server calls in which a reply starts the next step: clock, version
 * list, then configuration, mail, social part and user record requested together. The flags
 * _userLoaded and _socialUserLoaded record what has arrived, and checkComplete, run as each is
 * set, finishes once both are true. A bad reply goes through responseOf to stopStart, whose
 * _failure then holds completion back. The mobile class puts a login and an upload, when one is
 * due, in front of the chain and rejoins it through syncThen.
 */
#include "vantrel/app/GameInitScenario.h"

#include <cstdlib>

#include "display/game/Delayed.h"
#include "display/tween/PropertyTable.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Cubic.h"
#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/Ticker.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/analytics/SessionManager.h"
#include "vantrel/analytics/Trackers.h"
#include "vantrel/app/BasePreloader.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/GameConfig.h"
#include "vantrel/domain/LivesRestorer.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/LocalDataProcessor.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/mails/MailManager.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/ILocalUserStore.h"
#include "vantrel/net/methods/LogMethods.h"
#include "vantrel/net/methods/UserMethods.h"
#include "vantrel/resources/T.h"
#include "vantrel/services/Notifications.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/services/VersionExtension.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/windows/WindowParams.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::app {

using foundation::Value;
using foundation::events::Event;
using foundation::events::EventListener;

namespace {

// The life restorer's once-a-second step; one object, so a second pass
// does not add it twice.
const Ticker::Callback& livesTick() {
  static const Ticker::Callback tick = Ticker::callback([](float frame) { domain::LivesRestorer::onTimerTick(frame); });
  return tick;
}

net::ApiConnector* connector() { return net::ApiConnector::getInstance(); }
// May be null, so each use below tests the result before calling through it.
social::ISocialApi* socialApi() { return social::SocialApi::getInstance(); }
const char* yesNo(bool value) { return value ? "true" : "false"; }

// A callback that does nothing once its scenario is gone: replies and the
// push token can come after a restart dropped it.
template <class Arg, class F>
std::function<void(const Arg&)> guarded(foundation::Object* owner, F f) {
  // The weak pointer lets a waiting reply refer to the scenario without keeping it alive.
  std::weak_ptr<foundation::Object> self = owner->weak_from_this();
  // An expired weak pointer has two meanings: the object was dropped, or no shared_ptr ever held
  // it. This flag, taken while the object certainly exists, tells them apart. A scenario on the
  // stack gives owned = false and its callbacks run; one held by a shared_ptr gives true, and its
  // callbacks go quiet after the last owner lets go.
  const bool owned = !self.expired();
  return [self, owned, f = std::move(f)](const Arg& arg) {
    if (owned && self.expired()) return;
    f(arg);
  };
}

}  // namespace

// ---------------------------------------------------------------- base chain

GameInitScenario::GameInitScenario() {
  // Kept to recognise the preloader later: the two progressUpdate methods compare it with the
  // current instance and call through the current one, so a preloader that has been destroyed is
  // not touched.
  _preloader = BasePreloader::getInstance();
  if (_preloader) {
    // Back to 0, then the climb from what the preloader reads (30 %).
    progressUpdate(0);
    auto vars = std::make_shared<tween::TweenVars>();
    // The property is found by name, so this string must match the one registered with
    // TWEEN_PROPERTIES at the end of the file.
    vars->prop("progressUpdate", PROGRESS_TARGET).ease(tween::easing::Cubic::easeOut);
    _progressTween = tween::Tween::to(tween::TweenTarget(this), static_cast<float>(PROGRESS_TWEEN_SECONDS), vars);
  }
}

GameInitScenario::~GameInitScenario() {
  // The climb lasts 40 seconds and works on this object, so it can outlive a quick start. It must
  // end here, or its next step would write to a destroyed scenario.
  game::Delayed::killTweensOf(tween::TweenTarget(this));
  if (social::ISocialApi* api = socialApi()) {
    // The social API lives on after the scenario, and either listener may still be waiting if the
    // connection or the permission did not come. The listener is built again from the same object
    // and method to name the one to remove.
    api->events().removeEventListener(social::ISocialApi::SOCIAL_CONNECT,
                                      EventListener(this, &GameInitScenario::socialApi_connectedHandler));
    api->events().removeEventListener(social::ISocialApi::PERMISSION_SUCCESS,
                                      EventListener(this, &GameInitScenario::permissionHandler));
  }
}

float GameInitScenario::progressUpdate() const {
  BasePreloader* preloader = BasePreloader::getInstance();
  // Reads 0 when the preloader is gone or another has taken its place, so the tween still gets a
  // number.
  return preloader && preloader == _preloader ? static_cast<float>(preloader->getPreloaderLoadedPrecents()) : 0;
}

void GameInitScenario::progressUpdate(float value) {
  // The preloader may be gone before the scenario.
  BasePreloader* preloader = BasePreloader::getInstance();
  if (preloader && preloader == _preloader) preloader->updateProgress(value);
}

void GameInitScenario::reload() { initApi(); }

void GameInitScenario::initApi() {
  // Counts the passes that get as far as the clock call. The mobile start arrives here after its
  // login, so it must not count itself as well.
  ++_passes;
  connector()->call(net::Methods::makeSyncTime(domain::TimeUtil::localTime()),
                    guarded<Value>(this, [this](const Value& reply) { onSyncTime(reply); }));
}

void GameInitScenario::onSyncTime(const Value& reply) {
  const Value* response = responseOf(reply, "sync.time");
  // The null result means responseOf has already stopped the start, so the chain ends here without
  // a further report. The other callers of responseOf rely on the same rule.
  if (!response) return;
  Cc::logch(CHANNEL, "time synced");
  if (Repository* repository = Repository::getInstance()) repository->syncTimeUtil(*response);
  if (!_coreLoader) {
    // A title without a catalogue has no version list.
    Event done(Event::COMPLETE);
    // Called directly with a made-up event, so both cases go on to loadUser through the same
    // method.
    completeLoadVersions(done);
    return;
  }
  // Subscribed before loading begins, so a list that is ready at once is not missed.
  _coreLoader->addEventListenerOnLoaderOnComplete(EventListener(this, &GameInitScenario::completeLoadVersions));
  _coreLoader->loadVersions();
}

void GameInitScenario::completeLoadVersions(Event&) {
  Cc::logch(CHANNEL, "completeLoadVersions");
  // Unsubscribes first because another pass through initApi subscribes again, and one completion
  // should lead to one loadUser.
  if (_coreLoader)
    _coreLoader->removeEventListenerOnLoaderOnComplete(EventListener(this, &GameInitScenario::completeLoadVersions));
  loadUser();
}

void GameInitScenario::loadUser() {
  // checkComplete does not wait for this reply. A configuration that fails still blocks the start,
  // through _failure.
  connector()->call(net::Methods::makeGameConfig(), guarded<Value>(this, [this](const Value& reply) { onGameConfig(reply); }));
  loadUserExtra();
  // An empty value means no social data has come yet, which sends userSocialParams to look at the
  // connection state instead of parsing.
  userSocialParams(Value());
  connector()->call(net::Methods::makeUserGet(), guarded<Value>(this, [this](const Value& reply) { onUserDataReceived(reply); }));
}

void GameInitScenario::onGameConfig(const Value& reply) {
  const Value* response = responseOf(reply, "config.game");
  if (!response) return;
  Cc::logch(CHANNEL, "config updated");
  // Stored before the language check, which reads the list back from the repository.
  if (Repository* repository = Repository::getInstance()) repository->setGameConfig(*response);
  fixUnsupportedLang();
}

// Falls back to English when the configuration's language map has no key for the current language,
// or when the list is not a map. With keys "en" and "de", a server language "sv" becomes "en" and
// "de" stays. Without a configuration the language is left as it is.
void GameInitScenario::fixUnsupportedLang() {
  Repository* repository = Repository::getInstance();
  domain::GameConfig* config = repository ? repository->baseGameConfig() : nullptr;
  if (!config) return;
  ApplicationConfig* app = ApplicationConfig::getInstance();
  const std::string lang = app->serverLang();
  const Value& languages = config->languagesList();
  if (languages.isMap() && languages.has(lang)) return;
  Cc::logch(CHANNEL, "Fix unsuported lang from " + lang + " to en");
  app->serverLang("en");
}

void GameInitScenario::userSocialParams(const Value& data) {
  social::ISocialApi* api = socialApi();
  if (!data.isNone()) {
    if (api) api->parseSocialParams(data["response"]);
    checkPermissions();
    return;
  }
  Repository* repository = Repository::getInstance();
  // Nothing to wait for when the network is already connected or there is no social API. Otherwise
  // the social part stays open until SOCIAL_CONNECT arrives.
  if ((repository && repository->socNetStatus() == "connected") || !api) {
    checkPermissions();
    return;
  }
  api->events().addEventListener(social::ISocialApi::SOCIAL_CONNECT,
                                 EventListener(this, &GameInitScenario::socialApi_connectedHandler));
}

void GameInitScenario::socialApi_connectedHandler(Event&) {
  if (social::ISocialApi* api = socialApi())
    api->events().removeEventListener(social::ISocialApi::SOCIAL_CONNECT,
                                      EventListener(this, &GameInitScenario::socialApi_connectedHandler));
  checkPermissions();
}

// Marks the social part as done, after asking for missing permissions where that is allowed. The
// answer is not waited for: the flag is set straight after the request, so a player who ignores
// the question still gets into the game.
void GameInitScenario::checkPermissions() {
  social::ISocialApi* api = socialApi();
  std::vector<std::string> missing;
  if (api)
    for (const std::string& permission : api->getRequiredAdditionalPermissions())
      if (!api->havePermission(permission)) missing.push_back(permission);
  const ApplicationConfig* config = ApplicationConfig::getInstance();
  const bool firstSession = config->firstSession();
  const bool fromAppCenter = config->fromAppCenter();
  const bool appInstalled = config->appInstalled();
  Cc::logch(CHANNEL, std::string("firstSession:") + yesNo(firstSession),
            std::string("fromAppCenter:") + yesNo(fromAppCenter), std::string("appInstalled:") + yesNo(appInstalled));
  // Coming from the app center is enough to ask. Otherwise it takes a later session in which the
  // app is not marked as installed: firstSession = true with fromAppCenter = false does not ask,
  // and all three false does.
  if (api && !missing.empty() && (fromAppCenter || (!firstSession && !appInstalled))) {
    // The listener goes on before the request, so an answer given during getPermission is heard
    // too.
    api->events().addEventListener(social::ISocialApi::PERMISSION_SUCCESS,
                                   EventListener(this, &GameInitScenario::permissionHandler));
    api->getPermission(missing);
  }
  _socialUserLoaded = true;
  checkComplete();
}

void GameInitScenario::permissionHandler(Event&) {
  social::ISocialApi* api = socialApi();
  if (!api) return;
  api->events().removeEventListener(social::ISocialApi::PERMISSION_SUCCESS,
                                    EventListener(this, &GameInitScenario::permissionHandler));
  api->updatePermissions();
}

void GameInitScenario::onUserDataReceived(const Value& reply) {
  const Value* response = responseOf(reply, "user.get");
  if (!response) return;
  Cc::logch(CHANNEL, "user data received");
  if (Repository* repository = Repository::getInstance()) {
    // The record is stored before the update is announced, so listeners read the new user. Both
    // come before checkComplete, which may announce the end of the start at once.
    repository->setUser(*response);
    repository->dispatchUserUpdate();
  }
  _userLoaded = true;
  checkComplete();
}

void GameInitScenario::checkComplete() {
  // A start that stopped (its error dialog asked for) does not complete
  // behind the dialog on the paths still running.
  if (!_userLoaded || !_socialUserLoaded || !_failure.empty()) return;
  // Set before the event goes out, so a listener that asks completed() gets true. Billing and the
  // session are likewise set up before anyone hears of completion.
  _completed = true;
  Cc::logch(CHANNEL, "BILLING");
  if (social::ISocialApi* api = socialApi()) api->initBilling();
  initSession();
  dispatchCompleted();
}

void GameInitScenario::dispatchCompleted() {
  Event complete(Event::COMPLETE);
  dispatchEvent(complete);
}

// Returns a pointer into the reply, good for as long as the reply itself, so callers use it inside
// their callback. The mere presence of an "error" key fails the reply, even beside a usable
// "response" map.
const Value* GameInitScenario::responseOf(const Value& reply, const std::string& call) {
  const Value& response = reply["response"];
  if (!reply.has("error") && response.isMap()) return &response;
  // A local answer that failed (a saved reply missing), the no-internet or
  // the not-configured reply: the start cannot go on, and says so.
  const Value& error = reply["error"];
  // The reason is looked for in order: the reply's own message, the message inside an error map,
  // then the error as text. A user.get reply whose error map has the message "offline" gives
  // "user.get: offline".
  std::string why = call + ": ";
  if (reply.has("message")) why += reply["message"].toString();
  else if (error.isMap()) why += error["message"].toString();
  else if (!error.isNone()) why += error.toString();
  else why += "no response";
  stopStart(why);
  return nullptr;
}

void GameInitScenario::stopStart(const std::string& why) {
  // The first reason wins. Several calls run side by side and may fail together, and later
  // failures neither replace the text nor open a second dialog.
  if (!_failure.empty()) return;
  _failure = why;
  Cc::errorch(CHANNEL, "start stopped: " + why);
  Repository* repository = Repository::getInstance();
  // Declared outside the if so that the shared pointer keeps the injector's manager alive while
  // the raw pointer below uses it.
  std::shared_ptr<windows::dialogManager::DialogManager> dialogs;
  if (_injector) dialogs = _injector->getInstance<windows::dialogManager::DialogManager>();
  windows::dialogManager::DialogManager* manager = repository ? repository->dialogManager() : nullptr;
  if (!manager) manager = dialogs.get();
  // With no dialog manager at hand the failure is still recorded and logged, and completion stays
  // blocked.
  if (!manager) return;
  auto params = std::make_shared<windows::ErrorDialogWindowParams>();
  // Captures nothing and looks the repository up when pressed, so the button works even if the
  // scenario is gone by then.
  params->callback = [] {
    if (Repository* r = Repository::getInstance()) r->reloadPage();
  };
  params->title = resources::T::domainText("error", "title");
  params->message = resources::T::domainText("error", ApplicationConfig::isMobile() ? "message_mob" : "message");
  params->error = Value(why);
  params->place = "start";
  // Shown even while the first state has not enabled the dialogs yet.
  manager->forceCreateWindow(START_ERROR_DIALOG, params);
}

// ---------------------------------------------------------------- match-3

M3GameInitScenario::~M3GameInitScenario() {
  // Needed when the scenario goes before the mail has come, since the manager is shared and may
  // live longer.
  if (_mailManager)
    _mailManager->removeEventListener(domain::mails::MailManager::MAIL_LOAD_COMPLETE,
                                      EventListener(this, &M3GameInitScenario::onMailLoaded));
}

void M3GameInitScenario::loadUserExtra() {
  if (!_mailManager) return;
  _mailManager->addEventListener(domain::mails::MailManager::MAIL_LOAD_COMPLETE,
                                 EventListener(this, &M3GameInitScenario::onMailLoaded));
  // Nothing waits for the mail.
  _mailManager->checkMail(true, true);
}

void M3GameInitScenario::onMailLoaded(Event&) {
  // Listens for one load per pass; loadUserExtra subscribes again on the next.
  Cc::logch(CHANNEL, "onMailLoaded");
  if (_mailManager)
    _mailManager->removeEventListener(domain::mails::MailManager::MAIL_LOAD_COMPLETE,
                                      EventListener(this, &M3GameInitScenario::onMailLoaded));
}

void M3GameInitScenario::userSocialParams(const Value& data) {
  // Tracked before the base method, which can run through checkPermissions to the end of the start
  // in the same call.
  analytics::Analytics::track("init", "6.social user received");
  GameInitScenario::userSocialParams(data);
}

void M3GameInitScenario::onUserDataReceived(const Value& reply) {
  // Runs before the base method replaces the record, so it sees the user left from before. On a
  // first pass there may be none, and the step is skipped.
  if (domain::M3Repository* repository = domain::M3Repository::getInstance())
    if (domain::M3User* user = repository->user(); user && user->lives()) domain::UserLives::removeUnlimitedLifeLastSession();
  GameInitScenario::onUserDataReceived(reply);
  // The base method sets the flag on a good reply, so a first reply that fails does not start the
  // lives timer.
  if (_userLoaded) Ticker::getInstance()->addListenerSec1(livesTick());
}

void M3GameInitScenario::initSession() { analytics::SessionManager::initSessionEndParams(); }

// ---------------------------------------------------------------- mobile

void GameInitScenarioMobile::initApi() {
  domain::LocalDataProcessor::enabled = true;
  net::ILocalUserStore* store = net::ILocalUserStore::current();
  // Read before the login is sent and kept, because syncThen decides by it once the reply is in.
  _needSync = store && store->needSync();
  connector()->call(std::make_shared<net::methods::MethodMobileLogin>(),
                    guarded<Value>(this, [this](const Value& reply) { onMobileLogin(reply); }));
}

void GameInitScenarioMobile::onMobileLogin(const Value& reply) {
  if (!parseLoginResponse(reply)) return;
  if (social::ISocialApi* api = socialApi()) api->checkAutoLogin();
  // baseInitApi names the base class's initApi outright; a plain virtual call would come back to
  // the mobile one and log in again.
  syncThen(&GameInitScenarioMobile::baseInitApi);
}

// Runs next at once when nothing waits for upload, otherwise after the upload's reply. The step is
// a member pointer so that the start and the reload can share this wait.
void GameInitScenarioMobile::syncThen(void (GameInitScenarioMobile::*next)()) {
  if (!_needSync) {
    (this->*next)();
    return;
  }
  connector()->call(std::make_shared<net::methods::MethodUserSync>(false),
                    guarded<Value>(this, [this, next](const Value& reply) {
                      // The reply is handed to the hook first, then the chain goes on whatever the
                      // reply holds.
                      onSyncComplete(reply);
                      (this->*next)();
                    }));
}

void GameInitScenarioMobile::onSyncComplete(const Value&) {}

void GameInitScenarioMobile::reload() {
  // Progress that waits for upload goes first, as at the start: otherwise
  // the server's record would replace it.
  net::ILocalUserStore* store = net::ILocalUserStore::current();
  _needSync = store && store->needSync();
  // Counted here because a reload goes from login to loadUser and skips baseInitApi, where the
  // first start is counted. A start and one reload give 2.
  ++_passes;
  connector()->call(std::make_shared<net::methods::MethodMobileLogin>(),
                    guarded<Value>(this, [this](const Value& reply) { onReloadMobileLogin(reply); }));
}

void GameInitScenarioMobile::onReloadMobileLogin(const Value& reply) {
  if (!parseLoginResponse(reply)) return;
  // Goes straight to the player's data; the clock and the version list are not asked for again.
  syncThen(&GameInitScenarioMobile::loadUser);
}

bool GameInitScenarioMobile::parseLoginResponse(const Value& reply) {
  const Value* response = responseOf(reply, "mobile.login");
  if (!response) return false;
  const Value config = *response;
  if (social::ISocialApi* api = socialApi()) api->requestInstallParams();
  ApplicationConfig* app = ApplicationConfig::getInstance();
  // Must come before the tracker lines, which read the test group and the social id back from the
  // application configuration.
  app->init(config);
  // Keys only: the values hold the login token and the service keys.
  std::string keys;
  for (const auto& [key, value] : config.asMap()) keys += (keys.empty() ? "" : ",") + key;
  Cc::log("GameInitScenarioMobile parseLoginResponse with launchVars=" + keys +
          ", where mobile=" + config["mobile"].toString());
  analytics::Trackers::updateUserIdFrovServerVars(config);
  analytics::Trackers::setUserProperty("Group", app->testAB());
  analytics::Trackers::setUserProperty("SocialId", app->socialId().value_or(""));
  analytics::Trackers::setUserProperty(
      "BundleId", services::VersionExtension::bundleVersion());
  const Value& token = config["token"];
  const Value& apiHost = config["apiHost"];
  // Comes before either caller goes on, so the upload and the user calls are sent with the new
  // token and host. A value that is not a string is passed as absent.
  connector()->configure(token.isString() ? std::optional<std::string>(token.asString()) : std::nullopt,
                         apiHost.isString() ? std::optional<std::string>(apiHost.asString()) : std::nullopt, true);
  return true;
}

void GameInitScenarioMobile::onUserDataReceived(const Value& reply) {
  // Makes the same test as responseOf, so a failed reply goes to the parent for the error dialog
  // and skips the steps meant for a player who is in.
  if (reply.has("error") || !reply["response"].isMap()) {
    M3GameInitScenario::onUserDataReceived(reply);
    return;
  }
  // Set before the parent runs, so its checkComplete can finish on the user record alone. A mobile
  // start therefore does not wait for a social connection.
  _socialUserLoaded = true;
  M3GameInitScenario::onUserDataReceived(reply);
  checkOldLog();
  services::NotificationsManager::getInstance()->registerForRemoteNotifications(
      guarded<std::string>(this, [this](const std::string& token) { onNotificationsRegistered(token); }));
}

void GameInitScenarioMobile::checkOldLog() {
  if (!services::NativeAppHelper::hasOldLog()) return;
  connector()->callImmediately(std::make_shared<net::methods::MethodSendDeviceLog>("old", false));
}

void GameInitScenarioMobile::onNotificationsRegistered(const std::string& token) {
  // The token goes to the server only, never to a log.
  if (token.empty()) return;
  connector()->call(std::make_shared<net::methods::MethodSetNotifToken>(token), nullptr);
}

// Replaces the match-3 step instead of adding to it, so initSessionEndParams is not called from
// here.
void GameInitScenarioMobile::initSession() { analytics::SessionManager::startSession(); }

// Getter and setter share one name, so lambdas pick the overload for the tween.
TWEEN_PROPERTIES(GameInitScenario)
    .prop("progressUpdate", [](GameInitScenario& s) { return s.progressUpdate(); },
          [](GameInitScenario& s, float v) { s.progressUpdate(v); });

// The catalogue is optional: a title without one has no version list.
INJECT_CLASS(GameInitScenario, "com.tramlo.vantrel.app.GameInitScenario", "foundation.events.EventDispatcher",
             R"({"vars":[{"name":"_coreLoader","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],)"
             R"("type":"com.tramlo.vantrel.loader.CoreLoaderBase"},)"
             R"({"name":"_injector","metadata":[{"name":"I","value":[]}],"type":"inject.Injector"}]})")
    .ctor<>()
    .field("_coreLoader", &GameInitScenario::_coreLoader)
    .field("_injector", &GameInitScenario::_injector);
// The optional mark allows a title without mail, which is why the methods above test _mailManager
// for null.
INJECT_CLASS(M3GameInitScenario, "com.tramlo.vantrel.app.M3GameInitScenario",
             "com.tramlo.vantrel.app.GameInitScenario",
             R"({"vars":[{"name":"_mailManager","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],)"
             R"("type":"com.tramlo.vantrel.domain.mails.MailManager"}]})")
    .ctor<>()
    .field("_mailManager", &M3GameInitScenario::_mailManager);
INJECT_CLASS(GameInitScenarioMobile, "com.tramlo.vantrel.app.GameInitScenarioMobile",
             "com.tramlo.vantrel.app.M3GameInitScenario", nullptr)
    .ctor<>();
// This is the class of the app namespace, separate from loader::CoreLoaderBase, which the
// scenario's own field takes.
INJECT_CLASS(CoreLoaderBase, "com.tramlo.vantrel.app.CoreLoaderBase", nullptr, nullptr).ctor<>();

}  // namespace vantrel::app
