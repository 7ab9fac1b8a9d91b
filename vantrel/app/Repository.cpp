/*
 * Implements the shared hub of the application: it creates some services on first use, passes
 * server data on to the domain classes, announces changes as events on itself and turns errors
 * into reports and dialogs. init() must run before server time or ads are of use, since it creates
 * both objects. Each errorGame overload boils its input down to a message, and report() then
 * tracks it, sends the log and picks the reaction. The restart function and the core-ready flag
 * are process-wide statics, not members.
 */
#include "vantrel/app/Repository.h"

#include "vantrel/app/GameResizer.h"

#include <exception>
#include <utility>

#include "display/core/Lumen.h"
#include "display/game/Delayed.h"
#include "display/tween/RepeatTween.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/events/ErrorEvent.h"
#include "foundation/events/NetStatusEvent.h"
#include "foundation/misc/JsonCodec.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/gifts/GiftHelper.h"
#include "vantrel/analytics/SessionManager.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/GameConfig.h"
#include "vantrel/domain/GameEvent.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/domain/User.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/net/ApiNode.h"
#include "vantrel/resources/T.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/social/SocialNetworkConnectManager.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/windows/WindowParams.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::app {

std::shared_ptr<Repository> Repository::_instance;

namespace {

std::function<void()>& applicationRestart() {
  static std::function<void()> restart;
  return restart;
}

// Starts false, so report() opens no error dialog until setCommonCoreReady(true) has been called.
bool& commonCoreReady() {
  static bool ready = false;
  return ready;
}

std::string firstChars(const std::string& text, std::size_t n) { return text.size() > n ? text.substr(0, n) : text; }

}  // namespace

Repository::Repository() = default;

Repository::~Repository() {
  // destroy() keeps _timeUtil, so after an explicit destroy() this calls the same object's
  // destroy() a second time; TimeUtil has to bear that.
  if (_timeUtil) _timeUtil->destroy();
}

void Repository::destroy() {
  if (_timeUtil) _timeUtil->destroy();
  // Only the registered instance clears the static pointer; destroying another repository leaves
  // getInstance() as it was.
  if (_instance.get() == this) {
    // Freed by the singleton registry, which still holds it.
    _instance.reset();
  }
}

void Repository::init() {
  _timeUtil = std::make_shared<domain::TimeUtil>();
  _adManager = std::make_shared<services::VideoAdManager>();
  _socNetStatus = "disconnected";
}

social::SocialNetworkConnectManager* Repository::socNetConnectManager() {
  if (!_socNetConnectManager) _socNetConnectManager = std::make_shared<social::SocialNetworkConnectManager>();
  return _socNetConnectManager.get();
}

// The order is the helper set by hand, then the injector's, then an own one. The injector is asked
// again on each call, so a helper bound later replaces the own one. The result is a raw pointer,
// valid only while its owner keeps the helper.
gifts::GiftHelper* Repository::giftHelper() {
  if (_giftHelper) return _giftHelper.get();
  // The application's bound helper (the title binds its own); the engine's
  // own one only when nothing is bound.
  if (_injector && _injector->hasMapping(inject::reflection::classOf<gifts::GiftHelper>()))
    if (auto bound = _injector->getInstance<gifts::GiftHelper>()) return bound.get();
  if (!_ownGiftHelper) _ownGiftHelper = std::make_shared<gifts::GiftHelper>();
  return _ownGiftHelper.get();
}

GameResizer* Repository::resizer() {
  if (!_resizer) _resizer = std::make_shared<GameResizer>();
  return _resizer.get();
}

void Repository::setApplicationRestart(std::function<void()> restart) { applicationRestart() = std::move(restart); }

void Repository::setCommonCoreReady(bool ready) { commonCoreReady() = ready; }

void Repository::reloadPage() {
  Cc::logch("App", "restart");
  if (!applicationRestart()) {
    Cc::warnch("App", "Can't restart, app not inited");
    return;
  }
  game::Delayed::call0Simple(0.1f, game::Delayed::Callback0(this, &Repository::reloadPageDelayed));
}

void Repository::reloadPageDelayed() {
  // Runs a copy of the function, so replacing the stored one during the restart does not destroy
  // the code being run.
  if (auto restart = applicationRestart()) restart();
}

void Repository::dispatchUserUpdate() {
  domain::UserEvent event(domain::UserEvent::UPDATED);
  dispatchEvent(event);
}

void Repository::dispatchProfileTypeUpdate() {
  domain::UserEvent event(domain::UserEvent::PROFILE_TYPE_CHANGED);
  dispatchEvent(event);
}

void Repository::dispatchShopProfileTypeUpdate() {
  domain::UserEvent event(domain::UserEvent::SHOP_PROFILE_TYPE_CHANGED);
  dispatchEvent(event);
}

void Repository::setGameConfig(const foundation::Value& data) { domain::BillingItemManager::parse(data["billingItems"]); }

void Repository::setUser(const foundation::Value& data) { _user = createUser(data); }

void Repository::syncTimeUtil(const foundation::Value& response) {
  // Before init() there is no time object and the response is dropped.
  if (_timeUtil) _timeUtil->setDiffWithServerTimeMs(response);
}

void Repository::updateTimeUtil(double serverTimeMs) {
  if (_timeUtil) _timeUtil->updateWithServerTimeMs(serverTimeMs);
}

void Repository::setGameSpeed(float speed) {
  // Keeps the time scale above zero: 2 stays 2, while 0 or -1 becomes 0.001.
  const float scale = speed > 0.001f ? speed : 0.001f;
  // An unchanged speed ends here, so listeners get SPEED_CHANGED only for a real change. Both time
  // scales are set before the event goes out, so a listener already sees the new speed.
  if (static_cast<double>(scale) == lumen::core::Lumen::globalTimeScale) return;
  tween::RepeatTween::setGlobalTimeScale(scale);
  lumen::core::Lumen::globalTimeScale = scale;
  domain::GameEvent event(domain::GameEvent::SPEED_CHANGED, scale);
  dispatchEvent(event);
}

bool Repository::is4x3() const {
  // Sorting the sides makes the test independent of orientation. 768 by 1024 gives 0.75 and
  // passes, 1080 by 1920 gives about 0.56 and does not; with both sides still 0 the check on the
  // longer one prevents a division by zero.
  const int shorter = std::min(_stageWidth, _stageHeight);
  const int longer = std::max(_stageWidth, _stageHeight);
  return longer > 0 && static_cast<float>(shorter) / static_cast<float>(longer) >= 0.74f;
}

void Repository::currentStateName(const std::string& value) {
  _currentStateName = value;
  analytics::SessionManager::sendGameStateForSessionEnd(value);
}

std::string Repository::getCurrentStateName() const {
  // Asks the state manager for the live state, whereas currentStateName() returns the last name
  // stored by its setter; the two can differ.
  if (!_stateManager || !_stateManager->currentState()) return std::string();
  return _stateManager->currentState()->stateName();
}

std::string Repository::getAboutData() {
  foundation::Value about = foundation::Value::map();
  if (_stateManager && _stateManager->currentState()) about.asMap().set("state", _stateManager->currentState()->stateName());
  // Without a current state the encoded map is empty, and a failed encoding falls back to an empty
  // JSON object, so callers get a usable string either way.
  return misc::JsonCodec::jsonEncode(about).value_or("{}");
}

bool Repository::openSoftUpdate(const std::string& type) {
  if (!_dialogManager) return false;
  _dialogManager->closeAll();
  _dialogManager->setWaitScreenVisible(false);
  auto params = std::make_shared<windows::GameUpdateParams>();
  // The type is part of the text keys: "client_reload" looks up "title_client_reload" and
  // "message_client_reload", and it is also the one type that makes the update forced.
  params->title = resources::T::domainText("softUpdate", "title_" + type);
  params->message = resources::T::domainText("softUpdate", "message_" + type);
  params->updateBtnText = resources::T::domainText("softUpdate", "update");
  params->type = type;
  params->forceUpdate = type == "client_reload";
  _dialogManager->forceCreateWindow("PopupGameUpdate", params);
  return true;
}

void Repository::showCoinsDialog(std::function<void(const foundation::Value& item)> onClose) {
  if (services::ConnectDialog::showIfOffline()) return;
  // Billing support decides first, so ads are considered only where nothing can be bought; with
  // neither, the window that says so is chosen.
  const char* name = services::SocialApi::isBillingSupported() ? "ShopCoinTemplate"
                     : _adManager && _adManager->isAvaliable() ? "ShopCoinVideo"
                                                               : "AdNotAvaliable";
  // Stays null when there is no close callback, so the window has to accept missing parameters.
  std::shared_ptr<windows::ShopCoinsWindowParams> params;
  if (onClose) {
    params = std::make_shared<windows::ShopCoinsWindowParams>();
    params->onClose = std::move(onClose);
  }
  if (_dialogManager) _dialogManager->createWindow(name, params, true);
}

void Repository::errorGame(const foundation::Value& error, const std::string& place,
                           std::shared_ptr<net::ApiNode> apiNode) {
  if (_errorSent) return;
  std::string message;
  if (error.isNone()) {
    message = "UnknownError:" + place;
  } else if (auto status = error.as<foundation::events::NetStatusEvent>()) {
    message = "NetStatus:" + status->info["level"].toString() + " " + status->info["code"].toString();
    Cc::error(status->info);
  } else if (auto event = error.as<foundation::events::ErrorEvent>()) {
    // The overload calls report() itself, so this branch returns at once to avoid a second report
    // of the same error.
    errorGame(*event, place, std::move(apiNode));
    return;
  } else {
    message = error.toString();
    Cc::error(error);
  }
  report(message, place, apiNode);
}

void Repository::errorGame(const foundation::errors::Error& error, const std::string& place,
                           std::shared_ptr<net::ApiNode> apiNode) {
  if (_errorSent) return;
  report("stackTrace:" + firstChars(error.getStackTrace(), 1000), place, apiNode);
}

void Repository::errorGame(const foundation::events::ErrorEvent& error, const std::string& place,
                           std::shared_ptr<net::ApiNode> apiNode) {
  if (_errorSent) return;
  report(error.text, place, apiNode);
}

void Repository::report(const std::string& message, const std::string& place,
                        const std::shared_ptr<net::ApiNode>& apiNode) {
  // A failed "social.log" call loses its network error handlers and goes no further: it is not
  // tracked and opens no dialog.
  if (apiNode && apiNode->name == "social.log") {
    apiNode->clearNetworkErrorHandlers();
    return;
  }
  const std::string about = getAboutData();
  if (services::NativeAppHelper::isSkipError(message)) {
    Cc::error("Skipping error: " + message);
    return;
  }
  // Exceptions from the trackers are swallowed so that the log and the player's dialog still
  // follow. The separate blocks let the session record be tried even when the first tracker
  // throws.
  try {
    analytics::Analytics::trackError(message, "critical", about);
    analytics::Analytics::trackDesign("Error:" + place, 1, "");
  } catch (...) {
  }
  try {
    analytics::SessionManager::sendErrorForSessionEnd(message);
  } catch (...) {
  }
  Cc::log("User id: " + (_socialUser ? _socialUser->id : std::string()));
  // Only an error outside a server call sets the flag, which makes later errorGame calls return
  // early. Server errors leave it clear, so each of them can still be handled.
  if (!apiNode) {
    services::SupportUtil::sendLog("err", true);
    _errorSent = true;
  }
  if (PlatformInfo::getSocialPlatform() == "EDITOR") return;
  if (apiNode) {
    _errorSent = false;
    // A call marked for retry, or one without a reject function, gets the connection dialog; only
    // a call with retry off and a reject function is rejected directly.
    if (apiNode->retry || !apiNode->reject)
      services::ConnectDialog::showOnWebError(apiNode);
    else
      apiNode->reject(*apiNode);
    return;
  }
  if (_dialogManager && commonCoreReady()) {
    _dialogManager->closeAll();
    _dialogManager->setWaitScreenVisible(false);
    auto params = std::make_shared<windows::ErrorDialogWindowParams>();
    // The callback holds a bare pointer to this repository, which must therefore outlive the
    // dialog.
    params->callback = [this] { reloadPage(); };
    params->title = resources::T::domainText("error", "title");
    params->message = resources::T::domainText("error", ApplicationConfig::isMobile() ? "message_mob" : "message");
    params->error = message;
    params->place = place;
    _dialogManager->createWindow("ErrorTemplate", params, true);
  }
  // Otherwise the host component's native error screen, which shows nothing here.
}

}  // namespace vantrel::app
