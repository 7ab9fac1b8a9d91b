/*
 * Registers the device for push messages and keeps lists of the local notifications asked for. The
 * social platform code selects the registration: "GP" subscribes to the messaging service, "AM"
 * asks the device registrar and polls it once a frame if no id is ready, and with other codes the
 * callback is dropped uncalled. Both ways hand over the token at most once per registration and
 * clear the stored callback before calling it. The manager keeps no state of its own and forwards
 * to Notifications.
 */
#include "vantrel/services/Notifications.h"

#include <exception>
#include <typeinfo>

#include "foundation/Cc.h"
#include "host/services/MessagingServices.h"
#include "vantrel/PlatformInfo.h"

namespace vantrel::services {

namespace {
constexpr const char* CHANNEL = "Notifications";

void logFailure(const std::string& service, const std::exception& error) {
  Cc::logch(CHANNEL, service + " initialize error: " + error.what());
  // No stack trace is kept for a C++ exception; the line stays for the log's shape.
  Cc::logch(CHANNEL, std::string(" ") + typeid(error).name());
}
}  // namespace

// --- push messaging service

FirebaseNotificationRegistration::~FirebaseNotificationRegistration() { removeCallback(); }

// Ends an earlier subscription first, so at most one is held. The callback is stored before
// subscribing because the service may deliver the token during that call.
void FirebaseNotificationRegistration::registerToken(TokenCallback callback) {
  removeCallback();
  _callback = std::move(callback);
  // If the token comes inside this call, _subscription is still 0 and onTokenReceived has nothing
  // to unsubscribe; the empty _callback afterwards shows this, and the new subscription is ended
  // below.
  _subscription = host::services::MessagingService::subscribe(
      [this](const std::string& token) { onTokenReceived(token); },
      [this](const std::string& from) { onMessageReceived(from); });
  // A token handed over inside the subscription has been delivered already.
  if (!_callback) removeCallback();
}

// The handlers capture a plain this, so the destructor must come through here. Zero means no
// subscription, which makes repeated calls harmless.
void FirebaseNotificationRegistration::removeCallback() {
  _callback = nullptr;
  if (_subscription) host::services::MessagingService::unsubscribe(_subscription);
  _subscription = 0;
}

void FirebaseNotificationRegistration::onTokenReceived(const std::string& token) {
  // The token itself never goes to a log.
  Cc::log("Received Registration Token");
  // Held locally and called last, so the callback may register again without its new registration
  // being torn down here.
  TokenCallback callback = std::move(_callback);
  removeCallback();
  if (callback) callback(token);
}

// Heard only while a token is awaited, since both handlers share one subscription that ends with
// the token.
void FirebaseNotificationRegistration::onMessageReceived(const std::string& from) {
  Cc::log("Received a new message from: " + from);
}

// --- device messaging

TokenCallback ADMNotificationRegistration::_callback;

// The callback is static, so destroying one registration clears it for all of them.
ADMNotificationRegistration::~ADMNotificationRegistration() {
  stopPolling();
  _callback = nullptr;
}

// An id known at once is answered before returning, with no polling.
void ADMNotificationRegistration::RegisterToken(TokenCallback callback) {
  const std::string id = host::services::DeviceMessagingRegistrar::registerDevice();
  if (!id.empty()) {
    if (callback) callback(id);
    return;
  }
  _callback = std::move(callback);
  // A repeated call replaces the callback but keeps the listener already running, so there is one
  // poll per frame.
  if (!_frame) {
    _frame = Ticker::callback([this](float) { poll(); });
    Ticker::getInstance()->addListener(_frame);
  }
}

void ADMNotificationRegistration::removeCallback() {
  _callback = nullptr;
  stopPolling();
}

void ADMNotificationRegistration::poll() {
  if (!_callback) {
    stopPolling();
    return;
  }
  std::string id;
  try {
    id = host::services::DeviceMessagingRegistrar::getRegistrationId();
  } catch (const std::exception&) {
    // A registrar that throws ends the wait; the callback is dropped without being called.
    removeCallback();
    return;
  }
  // No id yet: the listener stays and the next frame asks again.
  if (id.empty()) return;
  TokenCallback callback = std::move(_callback);
  removeCallback();
  callback(id);
}

void ADMNotificationRegistration::stopPolling() {
  if (!_frame) return;
  // The ticker may be gone already; the listener is forgotten either way.
  if (Ticker* ticker = Ticker::getInstance()) ticker->removeListener(_frame);
  _frame = nullptr;
}

// --- Notifications

std::unique_ptr<FirebaseNotificationRegistration> Notifications::_firebaseRegistator;
std::unique_ptr<ADMNotificationRegistration> Notifications::_admRegistator;

void Notifications::registerForNotifications(TokenCallback callback) {
  const std::string& platform = PlatformInfo::getSocialPlatform();
  if (platform == "GP") {
    try {
      _firebaseRegistator = std::make_unique<FirebaseNotificationRegistration>();
      _firebaseRegistator->registerToken(std::move(callback));
    } catch (const std::exception& error) {
      // A failed registration is dropped, so firebase() answers null and a later removeCallback
      // skips it.
      _firebaseRegistator.reset();
      logFailure("Firebase", error);
    }
  } else if (platform == "AM") {
    try {
      // This assignment destroys an earlier registration, whose destructor clears the static
      // callback; the new one must therefore be stored afterwards, by RegisterToken.
      _admRegistator = std::make_unique<ADMNotificationRegistration>();
      _admRegistator->RegisterToken(std::move(callback));
    } catch (const std::exception& error) {
      _admRegistator.reset();
      logFailure("ADM", error);
    }
  }
}

void Notifications::removeCallback() {
  if (_firebaseRegistator) _firebaseRegistator->removeCallback();
  else if (_admRegistator) _admRegistator->removeCallback();
}

void Notifications::setNotification(int id, double delay, const std::string& title, const std::string& message) {
  // The delay is cut to whole seconds, 90.7 to 90. Entries are appended, so an id used twice
  // appears twice.
  scheduled().push_back({id, static_cast<int>(delay), title, message});
}

// Only records the ids; matching entries stay in scheduled().
void Notifications::cancelNotifications(const std::vector<int>& ids) {
  cancelled().insert(cancelled().end(), ids.begin(), ids.end());
}

void Notifications::reset() {
  _firebaseRegistator.reset();
  _admRegistator.reset();
  scheduled().clear();
  cancelled().clear();
}

std::vector<Notifications::Scheduled>& Notifications::scheduled() {
  static std::vector<Scheduled> list;
  return list;
}
std::vector<int>& Notifications::cancelled() {
  static std::vector<int> list;
  return list;
}

// --- manager

namespace {
std::unique_ptr<NotificationsManager>& managerInstance() {
  static std::unique_ptr<NotificationsManager> instance;
  return instance;
}
}  // namespace

NotificationsManager* NotificationsManager::getInstance() {
  if (!managerInstance()) managerInstance() = std::make_unique<NotificationsManager>();
  return managerInstance().get();
}

void NotificationsManager::destroyInstance() { managerInstance().reset(); }

// Stops waiting for a token, though the registration object itself stays until
// Notifications::reset.
NotificationsManager::~NotificationsManager() { Notifications::removeCallback(); }

void NotificationsManager::registerForRemoteNotifications(TokenCallback callback) {
  Notifications::registerForNotifications(std::move(callback));
}

}  // namespace vantrel::services
