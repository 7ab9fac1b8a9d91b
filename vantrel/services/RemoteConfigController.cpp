/*
 * Fetches remote integer flags and turns them into per-player decisions. initialize starts the
 * fetch and has the ticker drain the main-thread queue until the completion reaches onFetched,
 * which checks the video flag and then the easy-levels flag. Values are looked up in the emulated
 * flags, then the directly set ones, then the remote service. The emulated flags belong to the
 * controller and go with it, while the direct values are static and outlive it.
 */
#include "vantrel/services/RemoteConfigController.h"

#include "foundation/Cc.h"
#include "host/services/MainThreadQueue.h"
#include "host/services/RemoteConfigService.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/analytics/Trackers.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/User.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/methods/LogMethods.h"

namespace vantrel::services {

namespace {
std::unique_ptr<RemoteConfigController>& instance() {
  static std::unique_ptr<RemoteConfigController> controller;
  return controller;
}
std::map<std::string, int>& directValues() {
  static std::map<std::string, int> values;
  return values;
}
domain::User* currentUser() {
  app::Repository* repository = app::Repository::getInstance();
  return repository ? repository->baseUser() : nullptr;
}
}  // namespace

// A virtual call in a constructor runs this class's own initDefaults, not an override in a derived
// class.
RemoteConfigController::RemoteConfigController() { initDefaults(); }

RemoteConfigController::~RemoteConfigController() { stopDraining(); }

RemoteConfigController* RemoteConfigController::getInstance() {
  if (!instance()) instance() = std::make_unique<RemoteConfigController>();
  return instance().get();
}

void RemoteConfigController::destroyInstance() { instance().reset(); }

void RemoteConfigController::initDefaults() {
  // With −1 as default, a flag the service has no value for leaves the player undecided.
  host::services::RemoteConfigService::setDefaults({{REMOTE_EASY, -1}, {REMOTE_VIDEO, -1}});
}

void RemoteConfigController::initialize() {
  Cc::logch(CHANNEL, "Fetching...");
  // The fetch ends on the service's thread; its completion waits in the
  // main-thread queue, which the ticker empties once a frame.
  // On the ticker of this run (a restart makes a new one).
  stopDraining();
  _drain = Ticker::callback([](float) { host::services::MainThreadQueue::drain(); });
  Ticker::getInstance()->addListener(_drain);
  // Captures nothing and looks the controller up again, since it may have been destroyed before
  // the completion runs.
  const bool started = host::services::RemoteConfigService::fetchAndActivate([] {
    if (instance()) instance()->onFetched();
  });
  // Without a started fetch no completion would come to take the listener off.
  if (!started) stopDraining();
}

void RemoteConfigController::stopDraining() {
  if (!_drain) return;
  if (Ticker* ticker = Ticker::getInstance()) ticker->removeListener(_drain);
  _drain = nullptr;
}

// Also reached from emulateRemoteFlag, so it must work when no fetch was made.
void RemoteConfigController::onFetched() {
  stopDraining();
  Cc::logch(CHANNEL, "Config fetched");
  if (checkRemoteParamChanged(REMOTE_VIDEO, "FirebaseNonPayer"))
    Cc::logch(CHANNEL, "Non payer detected! Video ads activated.");
  if (checkRemoteParamChanged(REMOTE_EASY, "FirebaseWillChurn")) {
    Cc::logch(CHANNEL, "Churn player detected! Adding bonuses");
    if (domain::User* user = currentUser()) user->activateWillChurnBonus();
  }
}

void RemoteConfigController::emulateRemoteFlag(const std::string& flag, int value) {
  _emulatedFlags[flag] = value;
  onFetched();
}

// The first source that knows the name wins: emulated 0 beats a direct 2, and −1 comes back when
// none has a value.
int RemoteConfigController::getIntParam(const std::string& p) {
  if (auto it = _emulatedFlags.find(p); it != _emulatedFlags.end()) return it->second;
  if (auto it = directValues().find(p); it != directValues().end()) return it->second;
  // A value the service cannot give counts as not set.
  const auto value = host::services::RemoteConfigService::getLong(p);
  return value ? static_cast<int>(*value) : -1;
}

bool RemoteConfigController::checkRemoteParamChanged(const std::string& paramName, const std::string& analyticsFlag) {
  domain::User* user = currentUser();
  // The flag's presence counts, not its value: a player already recorded, even with false, is not
  // decided again and gets false here.
  if (user && user->analyticsFlags().isMap() && user->analyticsFlags().has(analyticsFlag)) return false;
  const int v = getIntParam(paramName);
  Cc::logch(CHANNEL, paramName + " = " + std::to_string(v));
  // Not set: nothing is reported, so a later fetch can still decide.
  if (v == -1) return false;
  // For a player in group 2, values 0 and 2 give true and 1 gives false. False is a decision too
  // and is reported like true.
  const bool result = v == 0 || v == ApplicationConfig::getInstance()->testAB();
  analytics::Trackers::setUserProperty(analyticsFlag, result);
  analytics::Trackers::addEventFlag(analyticsFlag, result);
  if (net::ApiConnector* connector = net::ApiConnector::getInstance())
    connector->call(std::make_shared<net::methods::MethodSetAnalyticsFlag>(analyticsFlag, foundation::Value(result)),
                    nullptr);
  return result;
}

void RemoteConfigController::setIntParam(const std::string& name, int value) { directValues()[name] = value; }

void RemoteConfigController::clear() {
  directValues().clear();
  // Uses the holder directly, so clearing does not create a controller.
  if (instance()) instance()->_emulatedFlags.clear();
  host::services::RemoteConfigService::reset();
}

}  // namespace vantrel::services
