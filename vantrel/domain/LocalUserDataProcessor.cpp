/*
 * Holds the user map of an offline player and moves it between server replies, the running game
 * and the saved replies. A load puts the reply's user map into userData and hands the same map to
 * the user processor, so later edits there are seen here without copying. Edits raise userChanged,
 * and flush saves the map when that flag is up, for instance when the application pauses. The
 * processors must be built before a reply is loaded, which start takes care of.
 */
#include "vantrel/domain/LocalUserDataProcessor.h"

#include "foundation/Cc.h"
#include "foundation/display/Stage.h"
#include "foundation/events/Listening.h"
#include "vantrel/app/BasePreloader.h"
#include "vantrel/domain/LocalDataProcessor.h"
#include "vantrel/domain/LocalShopProcessor.h"
#include "vantrel/domain/LocalSyncProcessor.h"
#include "vantrel/domain/LocalUserProcessor.h"
#include "vantrel/domain/SingletonManager.h"

namespace vantrel::domain {

using foundation::Value;

std::shared_ptr<LocalUserDataProcessor> LocalUserDataProcessor::_instance;

LocalUserDataProcessor::~LocalUserDataProcessor() = default;

void LocalUserDataProcessor::start(const std::shared_ptr<LocalUserDataProcessor>& store) {
  SingletonManager::getInstance()->addSingleton(store);
  // createProcessors is virtual and runs here, after construction, because a call from the base
  // constructor would not reach a subclass's override.
  store->createProcessors();
  if (const auto& stage = app::NativePreloader::rootStage) {
    store->_pauseStage = stage;
    foundation::events::setListening(stage.get(), app::BasePreloaderEvent::ON_PAUSE, true, store.get(),
                                     &LocalUserDataProcessor::onApplicationPause);
  }
}

// The stage is held weakly, so one that is already gone is skipped.
void LocalUserDataProcessor::destroy() {
  if (const auto stage = _pauseStage.lock())
    foundation::events::setListening(stage.get(), app::BasePreloaderEvent::ON_PAUSE, false, this,
                                     &LocalUserDataProcessor::onApplicationPause);
  _pauseStage.reset();
  // _instance may hold the last reference to this object, so the reset stays the last statement.
  if (_instance.get() == this) _instance.reset();
}

void LocalUserDataProcessor::createProcessors() {
  // The user processor comes first: the sync processor's constructor asks it for the fields a diff
  // may change.
  _userProcessor = std::make_shared<LocalUserProcessor>(this);
  _syncProcessor = std::make_shared<LocalSyncProcessor>(this);
  _shopProcessor = std::make_shared<LocalShopProcessor>(this);
}

void LocalUserDataProcessor::onApplicationPause(foundation::events::Event&) { flush(); }

void LocalUserDataProcessor::clearLocalUser() { LocalDataProcessor::resetCache(); }

void LocalUserDataProcessor::flush() {
  if (!userChanged) return;
  flushUser();
  userChanged = false;
}

void LocalUserDataProcessor::flushUser() {
  // Without a user map there is nothing to save, and the saved user stays.
  if (userData.isMap()) LocalDataProcessor::updateSavedResponse(USER_DATA, userData);
}

void LocalUserDataProcessor::loadFromResponse(const Value& data, bool updateLocalData) {
  const Value& response = data["response"];
  if (!response.isMap()) {
    // A bad reply neither replaces nor overwrites the player's data.
    Cc::warnch(CHANNEL, "loadFromResponse :: skipped a reply without a user map");
    return;
  }
  userData = response;
  _userProcessor->setUser(userData);
  if (updateLocalData) LocalDataProcessor::updateSavedResponse(USER_DATA, userData);
}

// Unlike loadFromResponse, this keeps the current map and replaces just the fields that the user
// processor lists.
void LocalUserDataProcessor::updateFromResponse(const Value& data) {
  const Value& response = data["response"];
  if (response.isMap()) _userProcessor->updateFromResponse(response);
}

Value LocalUserDataProcessor::loadFromLocalData() {
  // Pending changes are written first, or the saved user read next would be older than the one in
  // memory.
  flush();
  const Value user = LocalDataProcessor::getSavedResponse(USER_DATA);
  if (!user.isMap()) return Value();
  // The wrapping gives the saved user the shape of a server reply, so loadFromResponse can take
  // it.
  return Value::map({{"response", user}});
}

Value LocalUserDataProcessor::loadFromLocalDataForSync() {
  const Value r = loadFromLocalData();
  if (!r.isMap() || !r["response"].isMap()) return Value();
  return r;
}

// Copies the top level without the needSync mark: {level: 3, needSync: true} gives {level: 3}. A
// record that is not a map gives an empty map.
Value LocalUserDataProcessor::cloneDictionatyItem(const Value& record) {
  Value copy = Value::map();
  if (!record.isMap()) return copy;
  for (const auto& [key, value] : record.asMap())
    if (key != "needSync") copy.set(key, value);
  return copy;
}

}  // namespace vantrel::domain
