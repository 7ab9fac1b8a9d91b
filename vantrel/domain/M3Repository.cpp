/*
 * Holds the game's state behind one lazily made instance and answers questions that combine the
 * server's configuration with the player's record. Configuration, star bonuses and booster
 * requirements come in through setters that replace the earlier data, while the configuration and
 * the user are made empty on first read so callers can ask early. Booster locks are not stored:
 * they are worked out on each call from the required levels and the user's completed levels. The
 * dialogue choice and the update window checks likewise read the user, the configuration and the
 * state manager when asked.
 */
#include "vantrel/domain/M3Repository.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "foundation/Cc.h"
#include "foundation/misc/JsonCodec.h"
#include "vantrel/domain/BoostersAvailability.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/domain/SpeakData.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/graphics/StoneFriendManager.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/StateManager.h"

namespace vantrel::domain {

namespace {
// Every booster, and the ones used on the board, in the booster panel's order.
const char* const BOOSTERS_LIST[] = {"wand",     "move",      "paw",          "bonusMoves",   "bonusAskedMoves",
                                     "lollipop", "makeSuper", "makeIceCream", "explodeSquare"};
// getNextUnLockBooster searches just these four, and their order decides which booster wins when
// two share a required level.
const char* const BOOSTERS_FIELD_LIST[] = {"wand", "move", "paw", "lollipop"};
}  // namespace

M3Repository* M3Repository::getInstance() {
  if (!_instance) {
    std::shared_ptr<M3Repository> repository(new M3Repository());
    // The instance is stored before init() runs, so a getInstance() call made during init finds
    // this object and does not build a second one.
    _instance = repository;
    SingletonManager::getInstance()->addSingleton(repository);
    repository->init();
  }
  app::Repository* instance = _instance.get();
  // The goals' look asks every frame; the repository made above is of this
  // very class, and then needs no search of the class tree.
  if (instance != nullptr && typeid(*instance) == typeid(M3Repository)) [[likely]] {
#ifdef M3_REPOSITORY_CHECK
    if (static_cast<M3Repository*>(instance) != dynamic_cast<M3Repository*>(instance)) {
      std::fprintf(stderr, "M3Repository: the repository's class answers another instance than its cast\n");
      std::abort();
    }
#endif
    return static_cast<M3Repository*>(instance);
  }
  // Reached when the shared instance is null or of another class: a subclass still passes the
  // cast, an unrelated repository gives null.
  return dynamic_cast<M3Repository*>(instance);
}

// Both managers exist from construction on, so their getters have something to return even before
// init().
M3Repository::M3Repository()
    : _stoneFriendManager(std::make_shared<graphics::StoneFriendManager>()),
      _soundManager(std::make_shared<sound::SoundManager>()) {}

M3Repository::~M3Repository() = default;

// The base part is set up first. The last level's result, the friend manager and the booster
// requirements then start afresh; the sound manager is left as it was.
void M3Repository::init() {
  Repository::init();
  _levelResult = std::make_shared<LevelResultDO>();
  _stoneFriendManager = std::make_shared<graphics::StoneFriendManager>();
  _boostersAvailability = std::make_shared<BoostersAvailability>();
}

M3GameConfig* M3Repository::gameConfig() const {
  // The board can be played before the server's configuration: it then
  // reads an empty one.
  if (!_gameConfig) const_cast<M3Repository*>(this)->_gameConfig = std::make_shared<M3GameConfig>();
  return dynamic_cast<M3GameConfig*>(_gameConfig.get());
}

M3User* M3Repository::user() const {
  if (!_user) const_cast<M3Repository*>(this)->_user = std::make_shared<M3User>();
  return dynamic_cast<M3User*>(_user.get());
}

void M3Repository::stoneFriendManager(std::shared_ptr<graphics::StoneFriendManager> value) {
  _stoneFriendManager = value ? std::move(value) : std::make_shared<graphics::StoneFriendManager>();
}

void M3Repository::soundManager(std::shared_ptr<sound::SoundManager> value) {
  _soundManager = value ? std::move(value) : std::make_shared<sound::SoundManager>();
}

void M3Repository::setGameConfig(const foundation::Value& data) {
  Repository::setGameConfig(data);
  setBoostersAvailability(data["boostersAvailability"]);
  UserEvent event(UserEvent::COINS_DATA_CHANGED);
  dispatchEvent(event);
  auto config = std::make_shared<M3GameConfig>();
  config->parse(data);
  _gameConfig = config;
}

void M3Repository::setBoostersAvailability(const foundation::Value& data) {
  _boostersAvailability = std::make_shared<BoostersAvailability>(data);
}

void M3Repository::setStarBonus(const foundation::Value& data) {
  // Cleared before the check, so data without a "bonuses" array leaves no bonuses at all.
  _starBonuses.clear();
  const foundation::Value& bonuses = data["bonuses"];
  if (!bonuses.isArray()) return;
  for (const foundation::Value& item : bonuses.asArray()) {
    auto bonus = std::make_shared<StarBonusData>();
    bonus->parse(item);
    _starBonuses.push_back(bonus);
  }
}

// A booster counts as locked while its required level is 1 or more and the user has no completed
// record of that level. With a requirement of 12, it stays in the list until level 12 is
// completed; a requirement of 0 never locks.
std::vector<std::string> M3Repository::getLockBoosters() const {
  std::vector<std::string> locked;
  for (const char* booster : BOOSTERS_LIST) {
    const std::int32_t level = _boostersAvailability->getReqLevel(booster);
    if (level < 1) continue;
    const auto record = user()->findLevel(level);
    if (record && record->completed()) continue;
    locked.emplace_back(booster);
  }
  return locked;
}

bool M3Repository::availableBooster(const std::string& id) const {
  // Tests for absence from the locked list, so an id that BOOSTERS_LIST does not know is also
  // reported as available.
  const auto locked = getLockBoosters();
  return std::find(locked.begin(), locked.end(), id) == locked.end();
}

// Finds the lowest required level that is not below the user's last level. With last level 12 and
// requirements 8, 20, 15 and 30 in list order, 8 is passed over, 20 is taken, 15 replaces it and
// 30 is too high, so "paw" is returned. Nothing is returned when no requirement qualifies.
std::optional<std::string> M3Repository::getNextUnLockBooster() const {
  const std::int32_t last = user()->findLastLevel();
  std::int32_t bound = 999999;
  std::optional<std::string> next;
  for (const char* booster : BOOSTERS_FIELD_LIST) {
    const std::int32_t unlock = _boostersAvailability->getReqLevel(booster);
    // The strict comparison with bound keeps the earlier booster on a tie.
    if (unlock >= last && unlock > 0 && unlock < bound) {
      bound = unlock;
      next = booster;
    }
  }
  return next;
}

std::optional<std::string> M3Repository::unlockBoosterOnCurrentLevel(std::int32_t level) const {
  const auto record = user()->findLevel(level);
  // A level without a record, or one whose record does not report a first completion, yields no
  // booster.
  if (!record || !record->completedFirstTime()) return std::nullopt;
  return _boostersAvailability->getBonusFromLevel(level);
}

std::shared_ptr<SpeakData> M3Repository::getSpeakData(std::int32_t level, std::int32_t locationId,
                                                      std::int32_t groupAB) const {
  std::vector<std::shared_ptr<SpeakData>> candidates;
  for (const auto& speak : gameConfig()->speakConfig()->listData) {
    if (!speak->availableGroup(groupAB)) continue;
    // An exact location match wins at once, in the configuration's order. A record with location 0
    // matches on level 11 alone and is otherwise left out of the fallback too.
    if (speak->location == locationId || (speak->location == 0 && level == 11)) return speak;
    if (speak->location >= 1) candidates.push_back(speak);
  }
  Cc::log("Cant find available SpeakData level:" + std::to_string(level) + ", location:" + std::to_string(locationId) +
          ", ab:" + std::to_string(groupAB) + ", availableLocations" + std::to_string(candidates.size()));
  if (candidates.empty()) return nullptr;
  // Stable, so records of one location keep the configuration's order.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a->location < b->location; });
  const std::size_t count = candidates.size();
  // Wraps any location id into the list: with 3 candidates, id 7 gives index 1. Adding count
  // before the second remainder brings a negative id into range, so -1 gives 2.
  const std::size_t index = static_cast<std::size_t>(((locationId % static_cast<std::int64_t>(count)) + count) % count);
  Cc::log("Next dialog idex:" + std::to_string(index) +
          ", speakData location:" + std::to_string(candidates[index]->location));
  return candidates[index];
}

bool M3Repository::isSoftUpdateWindowAllowedToShowNow() {
  const auto* states = stateManager();
  if (!states || !states->currentState()) return true;
  const auto& state = *states->currentState();
  // In these two states the window may appear only until the state is initialized, so it does not
  // cover a running level.
  if (state.stateName() == "level_state" || state.stateName() == "tutorial_level") return !state.initialized();
  return true;
}

bool M3Repository::openSoftUpdate(const std::string& type) {
  if (type == "static_reload") {
    // A static reload goes ahead only when the user's last opened location is directly before the
    // last existing one: if that is 8, the user must be at 7.
    const auto last = location::LocationManager::getLastExistingLocation();
    if (!last || user()->findLastOpenedLocation() != last->location - 1) return false;
  }
  return Repository::openSoftUpdate(type);
}

std::string M3Repository::getAboutData() {
  foundation::Value about = foundation::Value::map();
  if (stateManager() && stateManager()->currentState())
    about.asMap().set("state", stateManager()->currentState()->stateName());
  about.asMap().set("level", _selectedLevel.empty() ? foundation::Value() : foundation::Value(_selectedLevel));
  // A failed encoding still gives the caller a JSON object, an empty one.
  return misc::JsonCodec::jsonEncode(about).value_or("{}");
}

// Building the game's own user class here is what lets user() cast the stored record to M3User.
std::shared_ptr<User> M3Repository::createUser(const foundation::Value& data) { return std::make_shared<M3User>(data); }

void M3Repository::onSocialNetworkLogout() {
  Repository::onSocialNetworkLogout();
  _stoneFriendManager->resetGameFriends();
}

}  // namespace vantrel::domain
