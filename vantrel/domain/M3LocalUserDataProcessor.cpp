/*
 * Keeps the user and the level list as two saved responses while presenting them to callers as one
 * user map. Loading a response spreads its parts over the user, levels and locations processors,
 * which must work on the same data as userData and levelsArr so that their edits are saved.
 * Flushing writes the user without its levels and, when flagged, the levels on their own. Reading
 * back joins the two again, and the sync variant keeps just the marked records.
 */
#include "vantrel/domain/M3LocalUserDataProcessor.h"

#include "foundation/Cc.h"
#include "vantrel/domain/LocalDataHelper.h"
#include "vantrel/domain/LocalDataProcessor.h"
#include "vantrel/domain/LocalUserLevelsProcessor.h"
#include "vantrel/domain/LocalUserLocationsProcessor.h"
#include "vantrel/domain/LocalUserQuestsProcessor.h"
#include "vantrel/domain/M3LocalShopProcessor.h"
#include "vantrel/domain/M3LocalSyncProcessor.h"
#include "vantrel/domain/M3LocalUserProcessor.h"

namespace vantrel::domain {

using foundation::Value;

namespace {

// Only records marked as changed go to the server, without their mark.
Value markedOnly(LocalUserDataProcessor& store, const Value& records) {
  Value picked = Value::array();
  for (const Value& record : records.asArray())
    if (record["needSync"] == Value(true)) picked.push(store.cloneDictionatyItem(record));
  return picked;
}

}  // namespace

M3LocalUserDataProcessor* M3LocalUserDataProcessor::getInstance() {
  if (!_instance) {
    std::shared_ptr<LocalUserDataProcessor> store(new M3LocalUserDataProcessor());
    // Published before start runs, so a getInstance call made from there finds this store instead
    // of creating another.
    _instance = store;
    start(store);
  }
  return dynamic_cast<M3LocalUserDataProcessor*>(_instance.get());
}

void M3LocalUserDataProcessor::createProcessors() {
  _userProcessor = std::make_shared<M3LocalUserProcessor>(this);
  _syncProcessor = std::make_shared<M3LocalSyncProcessor>(this);
  _shopProcessor = std::make_shared<M3LocalShopProcessor>(this);
  _levelsProcessor = std::make_shared<LocalUserLevelsProcessor>(this);
  _locationsProcessor = std::make_shared<LocalUserLocationsProcessor>(this);
  _questsProcessor = std::make_shared<LocalUserQuestsProcessor>(this);
}

M3LocalUserProcessor* M3LocalUserDataProcessor::m3User() const {
  return dynamic_cast<M3LocalUserProcessor*>(_userProcessor.get());
}

M3LocalSyncProcessor* M3LocalUserDataProcessor::m3Sync() const {
  return dynamic_cast<M3LocalSyncProcessor*>(_syncProcessor.get());
}

void M3LocalUserDataProcessor::flush() {
  // The base flush comes first; the levels have their own flag, so changing only the user does not
  // rewrite them.
  LocalUserDataProcessor::flush();
  if (!levelsChanged) return;
  flushLevels();
  levelsChanged = false;
}

void M3LocalUserDataProcessor::flushUser() {
  // The level list lives in the levels processor and is saved apart.
  if (userData.has("levels")) userData.asMap().erase("levels");
  LocalUserDataProcessor::flushUser();
}

void M3LocalUserDataProcessor::flushLevels() {
  LocalDataProcessor::updateSavedResponse(USER_LEVELS, Value::map({{"levels", levelsArr}}));
}

void M3LocalUserDataProcessor::loadFromResponse(const Value& data, bool updateLocalData) {
  if (!data["response"].isMap()) {
    // Without a response map there are no levels or locations to hand on, so only the base class
    // sees the data.
    LocalUserDataProcessor::loadFromResponse(data, false);
    return;
  }
  // Passes false so that the base class does not save the user while it still contains the levels;
  // the saving is done below.
  LocalUserDataProcessor::loadFromResponse(data, false);
  // Guarantees an array before it is shared: levelsArr, the processor and userData then all refer
  // to the same list.
  if (!userData["levels"].isArray()) userData.set("levels", Value::array());
  levelsArr = userData["levels"];
  _levelsProcessor->setLevels(levelsArr);
  _userProcessor->setUser(userData);
  _locationsProcessor->setLocations(userData["locations"]);
  if (!updateLocalData) return;
  // Taken out for the save and put back afterwards, so memory keeps the full user while the saved
  // user has no levels.
  userData.asMap().erase("levels");
  LocalDataProcessor::updateSavedResponse(USER_LEVELS, Value::map({{"levels", levelsArr}}));
  LocalDataProcessor::updateSavedResponse(USER_DATA, userData);
  userData.set("levels", levelsArr);
}

void M3LocalUserDataProcessor::updateFromResponse(const Value& data) {
  LocalUserDataProcessor::updateFromResponse(data);
  const Value& response = data["response"];
  if (!response.isMap()) return;
  _levelsProcessor->updateFromResponse(response);
  _locationsProcessor->updateFromResponse(response);
}

Value M3LocalUserDataProcessor::loadFromLocalData() {
  // Writes pending changes first, so the saved copies read next are current.
  flush();
  const Value user = LocalDataProcessor::getSavedResponse(USER_DATA);
  if (!user.isMap()) return Value();
  const Value saved = LocalDataProcessor::getSavedResponse(USER_LEVELS);
  Value levels = saved["levels"];
  if (!levels.isArray()) {
    Cc::errorch(CHANNEL, "Can't load local user levels");
    // The saved user stands: the template never replaces it. Its level
    // records, unreadable in the file and in its backup, start empty.
    const bool present = LocalDataHelper::savedFileExists(USER_LEVELS, LocalDataProcessor::DOMAIN_COMMANDS) ||
                         LocalDataHelper::backFileExists(USER_LEVELS, LocalDataProcessor::DOMAIN_COMMANDS);
    Cc::errorch(CHANNEL, std::string(USER_LEVELS) + (present ? " refused" : " missing") +
                             " (and its backup): the saved user is kept without its level records");
    levels = Value::array();
  }
  Value copy = user;
  copy.set("levels", levels);
  // Fills the processor only when it has no list yet; live records are not replaced by the saved
  // ones.
  if (!_levelsProcessor->levels().isArray()) {
    // The processor and the saved list must be one array.
    _levelsProcessor->setLevelsIfEmpty(levels);
    levelsArr = levels;
  }
  _locationsProcessor->setLocationsIfEmpty(copy["locations"]);
  return Value::map({{"response", copy}});
}

Value M3LocalUserDataProcessor::loadFromLocalDataForSync() {
  Value r = LocalUserDataProcessor::loadFromLocalDataForSync();
  if (r.isNone()) return r;
  // A handle to the map inside r, so the filtered lists set on it are part of the result.
  Value user = r["response"];
  if (user["levels"].isArray()) user.set("levels", markedOnly(*this, user["levels"]));
  if (user["locations"].isArray()) user.set("locations", markedOnly(*this, user["locations"]));
  return r;
}

void M3LocalUserDataProcessor::applyRewards(const RewardList& rewards) {
  M3LocalUserProcessor* user = m3User();
  for (const RewardPtr& reward : rewards) {
    // Null rewards are skipped; without a match-3 user nothing is granted.
    if (!reward || !user) continue;
    const std::string& name = reward->name();
    if (reward->isBooster())
      user->addBooster(name, reward->count());
    else if (name == Reward::TH_LIFE)
      user->addLife(reward->count());
    else if (name == Reward::TH_COINS)
      user->addCoins(reward->countPlusExtras());
    else if (name == Reward::TH_RESTORE_LIFE)
      user->restoreLifes();
    else if (name == Reward::TH_UNLIM_LIFE)
      user->addUnlimitedLives(reward->count());
    else
      Cc::warnch(CHANNEL, "Unknown reward " + name);
  }
  // One flush after the whole list, not one per reward.
  flush();
}

}  // namespace vantrel::domain
