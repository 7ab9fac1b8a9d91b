/*
 * Keeps the player's match-3 record and answers progress questions from it. parse() rebuilds the
 * record from a full reply, while updateData() merges the sections that a partial reply contains;
 * both feed levels and locations through the same add-or-update helpers, which keep one record per
 * number. The queries combine those records with the level ranges that the location data supplies.
 * Level records are looked up by number, whereas locations stay in arrival order, which decides
 * some of the results.
 */
#include "vantrel/domain/M3User.h"

#include <algorithm>
#include <ctime>

#include "foundation/Cc.h"
#include "foundation/ValueMap.h"
#include "host/system/Clock.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/domain/ConfigValues.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/windows/GameChangeDialog.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/LocalDataConstants.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3ChurnBonus.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/QuestRecords.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/UserRewardEvent.h"
#include "vantrel/location/LocationManager.h"

namespace vantrel::domain {

using V = ConfigValues;

// The data is parsed before the steps that follow it. The churn bonus gets a plain pointer to this
// user, which does not keep the user alive. Inside a constructor M3User's own parse() runs, even
// if a subclass overrides it.
M3User::M3User(const foundation::Value& data) {
  parse(data);
  updateUserIfNeed();
  _m3ChurnBonus = std::make_shared<M3ChurnBonus>(this);
  _lastPlayLevel = 0;
}

M3User::~M3User() = default;

RewardList M3User::parseRewardArray(const foundation::Value& list) { return Reward::listFrom(list); }

void M3User::parse(const foundation::Value& data) {
  // Levels and locations are dropped before the check, so data that is not a map leaves both empty
  // while the other fields keep their values.
  _levels.clear();
  _locations.clear();
  if (!data.isMap()) return;
  User::parse(data);
  _counters = std::make_shared<UserCounters>(V::map(data, "counters"));
  _lives = std::make_shared<UserLives>(V::map(data, "lives"));
  // Unlimited lives held at the last reply and gone now: the expiry notice is due.
  if (UserLives::hasUnlimitedInLastSession() && !_lives->hasUnlimitedLife()) {
    // The mark is cleared so that this expiry is not taken for a new one later. The notice is
    // raised even when there is no local storage instance.
    if (LocalData* local = LocalData::getInstance()) local->setInt(LocalDataConstants::UNLIMITED_LIFE_IN_LAST_SESSION, 0);
    _lives->showUnlimitedExpired(true);
  }
  _boosters = std::make_shared<UserBoosters>(V::map(data, "boosters"));
  _tutorial = std::make_shared<UserTutorial>(V::map(data, "tutorial"));
  _socialQuest = std::make_shared<UserSocialQuest>(V::map(data, "socialQuest"));
  _inviteInstallQuest = std::make_shared<UserInviteInstallQuest>(V::map(data, "inviteInstallQuest"));
  parseLocation(V::list(data, "locations"));
  parseLevels(V::list(data, "levels"));
  _quest = std::make_shared<UserQuest>(V::map(data, "quest"));
  _allowFreeCoins = V::flag(data, "allowFreeCoins");
  _availableFirstPayMoves = V::flag(data, "availableFirstPayMoves");
  _levelFirstLifeLost = V::integer(data, "levelFirstLifeLost");
  _levelFirstAllLivesLost = V::integer(data, "levelFirstAllLivesLost");
  _levelFirstTotalDie = V::integer(data, "levelFirstTotalDie");
  const foundation::Value offers = V::list(data, "specialOffer");
  // Null stands for no offers; an empty array still makes an object.
  _specialOffer = offers.isArray() ? std::make_shared<UserSpecialOffer>(offers) : nullptr;
  const foundation::Value& country = data["country_code"];
  _countryCode = country.isString() ? std::optional<std::string>(country.asString()) : std::nullopt;
  _chests = std::make_shared<UserRewardEvent>(V::map(data, "chests"));
  // The storyline is shown unless the reply holds an actual false; a missing or non-boolean value
  // counts as true.
  _showStoryline = data["showStoryline"].isBool() ? data["showStoryline"].asBool() : true;
  const foundation::Value leaderboard = V::map(data, "leaderboardQuest");
  _leaderboardQuest = leaderboard.isMap() ? std::make_shared<LeaderboardQuest>(leaderboard) : nullptr;
  // Unlike the fields around it, this one keeps its earlier rewards when the key is absent.
  if (data.has("adminRewards")) _adminRewards = parseRewardArray(data["adminRewards"]);
  const foundation::Value daily = V::map(data, "dailyBonus");
  _dailyBonus = daily.isMap() ? std::make_shared<DailyBonusData>(daily) : nullptr;
  _lastLogin = V::integer(data, "lastLogin");
}

// Sections that are absent are left alone. Most present ones are parsed into the existing object,
// made first if needed, so code holding that shared pointer keeps seeing the current data.
void M3User::updateData(const foundation::Value& data) {
  if (!data.isMap()) return;
  if (data.has("boosters")) {
    if (!_boosters) _boosters = std::make_shared<UserBoosters>();
    _boosters->parse(V::map(data, "boosters"));
  }
  if (data.has("lives")) {
    if (!_lives) _lives = std::make_shared<UserLives>();
    _lives->parse(V::map(data, "lives"));
  }
  if (data.has("counters")) {
    if (!_counters) _counters = std::make_shared<UserCounters>();
    _counters->parse(V::map(data, "counters"));
  }
  if (data.has("socialQuest")) {
    if (!_socialQuest) _socialQuest = std::make_shared<UserSocialQuest>();
    _socialQuest->parse(V::map(data, "socialQuest"));
  }
  if (data.has("inviteInstallQuest")) {
    if (!_inviteInstallQuest) _inviteInstallQuest = std::make_shared<UserInviteInstallQuest>();
    _inviteInstallQuest->parse(V::map(data, "inviteInstallQuest"));
  }
  if (data.has("quest")) {
    if (!_quest) _quest = std::make_shared<UserQuest>();
    _quest->parse(V::map(data, "quest"));
    // Sent after _quest has taken the new data, but before the levels and locations of the same
    // reply are merged below.
    QuestEvent event(QuestEvent::QUESTS_UPDATED);
    M3Repository::getInstance()->dispatchEvent(event);
  }
  // The key's presence is enough; its value is not read.
  if (data.has("removeFirstPayMoves")) _availableFirstPayMoves = false;
  if (data.has("specialOffer")) {
    const foundation::Value offers = V::list(data, "specialOffer");
    if (offers.isArray()) {
      if (!_specialOffer) _specialOffer = std::make_shared<UserSpecialOffer>();
      _specialOffer->parseArray(offers);
    } else {
      // A "specialOffer" key without an array withdraws the offers, while a missing key keeps
      // them.
      _specialOffer.reset();
    }
  }
  if (data.has("chests")) {
    const foundation::Value chests = V::map(data, "chests");
    // A map updates the existing chests in place. Otherwise a new object takes over, and holders
    // of the old pointer keep the old data.
    if (chests.isMap() && _chests)
      _chests->parse(chests);
    else
      _chests = std::make_shared<UserRewardEvent>(chests);
  }
  // Each reward can carry both an opened location and a level, and either may be missing, since
  // the helpers ignore what is not a map.
  for (const char* key : {"rewardLocation", "rewardBonusLocation"}) {
    const foundation::Value reward = V::map(data, key);
    if (!reward.isMap()) continue;
    addLocation(V::map(reward, "location"));
    updateLevel(V::map(reward, "level"));
  }
  // Single records and whole lists may come in one reply. The lists are applied last, so they have
  // the final word on a level or location named twice.
  updateLevel(V::map(data, "ended"));
  updateLevel(V::map(data, "openedLv"));
  addLocation(V::map(data, "location"));
  parseLocation(V::list(data, "locations"));
  parseLevels(V::list(data, "levels"));
  if (data.has("bonusRewards")) _bonusRewards = parseRewardArray(data["bonusRewards"]);
  if (data["showStoryline"].isBool()) _showStoryline = data["showStoryline"].asBool();
  if (data.has("leaderboardQuest")) _leaderboardQuest = std::make_shared<LeaderboardQuest>(V::map(data, "leaderboardQuest"));
  if (data.has("lastLogin")) _lastLogin = V::integer(data, "lastLogin");
  updateGeneral(data);
}

void M3User::activateWillChurnBonus() { _m3ChurnBonus->activate(); }

// Offered only when a life could be used: below the maximum and without unlimited lives. The count
// of video lives sits in the repository and is compared with the configured limit for a session.
// No lives record means no offer.
bool M3User::canSeeVideoAdvForLife() const {
  const M3Repository* repository = M3Repository::getInstance();
  return canSeeVideoAdv() && _lives && _lives->lives() < _lives->maxLives() && !_lives->hasUnlimitedLife() &&
         repository->buyLivesByVideo() <= repository->gameConfig()->videoLifeShowTimesPerSession();
}

// The checks come in stages: a game to offer (outside "FB"), no earlier refusal, one of three
// admission reasons, and finally no lives left. Failing any stage closes the window.
bool M3User::canOpenChangeWindow() const {
  if (PlatformInfo::getSocialPlatform() != "FB") {
    const foundation::Value games = ApplicationConfig::getInstance()->relativeGames();
    if (!games.isMap()) return false;
    const foundation::Value& shown = windows::GameChangeDialog::showTimesDict();
    int count = 0;
    for (const auto& [key, game] : games.asMap())
      if (game["enabled"].toBool() && (!shown.isMap() || shown[key].toInt() == 0)) ++count;
    if (count == 0) return false;
  }
  if (windows::GameChangeDialog::dontShowAgain()) return false;
  // A user who has not paid is admitted at once; a paying one needs the referrer mark or a
  // weekend.
  bool passes = !isPayed(false);
  if (!passes) {
    const std::optional<std::string> referrer = ApplicationConfig::getInstance()->referrer();
    passes = referrer && referrer->find("game_change_dialog") != std::string::npos;
  }
  if (!passes) {
    // wallMs() is in milliseconds and time_t in seconds, hence the division. The day is then taken
    // in the device's local time zone.
    const std::time_t now = static_cast<std::time_t>(host::system::Clock::wallMs() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_wday counts from Sunday as 0, so 0 and 6 are the weekend.
    passes = local.tm_wday == 0 || local.tm_wday == 6;
  }
  return passes && _lives && _lives->lives() < 1;
}

// Both ends of the range count. For levels 11 to 13 with 3 stars, no record and 2 stars the sum is
// 5.
std::int32_t M3User::currentStarsByLocation(const LocationData& location) const {
  std::int32_t stars = 0;
  for (std::int32_t level = location.levelBegin; level <= location.levelEnd; ++level) {
    const std::int32_t star = getLevelStar(level);
    if (star > 0) stars += star;
  }
  return stars;
}

std::int32_t M3User::findBonusLocationWhichNeedMinStarsForOpen() const {
  std::int32_t result = 0;
  for (const auto& location : _locations) {
    const auto& data = location->locationData();
    if (!data || !data->isBonus()) continue;
    if (currentStarsByLocation(*data) - data->needStars() >= 1) result = data->parentLocation();
  }
  return result;
}

void M3User::parseLocation(const foundation::Value& list) {
  if (!list.isArray()) return;
  for (const foundation::Value& item : list.asArray()) addLocation(item);
}

void M3User::parseLevels(const foundation::Value& list) {
  if (!list.isArray()) return;
  // Mutes the log line per level while a whole list is read; single updates outside a list still
  // log.
  _silentParse = true;
  for (const foundation::Value& item : list.asArray()) updateLevel(item);
  _silentParse = false;
}

std::shared_ptr<UserLevel> M3User::findLevel(std::int32_t level) const {
  const auto it = _levels.find(level);
  return it == _levels.end() ? nullptr : it->second;
}

// Updates the record with this number or adds one. The existing object is changed in place, so
// pointers handed out by findLevel stay current.
std::shared_ptr<UserLevel> M3User::updateLevel(const foundation::Value& data) {
  if (!data.isMap()) return nullptr;
  const std::int32_t number = V::integer(data, "level");
  if (auto existing = findLevel(number)) {
    if (!_silentParse) Cc::logch("User", "update level " + std::to_string(number));
    existing->parse(data);
    return existing;
  }
  return addLevel(data);
}

std::shared_ptr<UserLevel> M3User::addLevel(const foundation::Value& data) {
  if (!data.isMap()) return nullptr;
  auto level = std::make_shared<UserLevel>(data);
  if (!_silentParse) Cc::logch("User", "add level " + std::to_string(level->level()));
  // A record that is already there is returned unchanged, and the new data is dropped. Use
  // updateLevel to merge data into an existing level.
  if (auto existing = findLevel(level->level())) return existing;
  _levels[level->level()] = level;
  return level;
}

std::shared_ptr<UserLocation> M3User::addLocation(const foundation::Value& data) {
  if (!data.isMap()) return nullptr;
  auto location = std::make_shared<UserLocation>(data);
  // The new object is built first to learn its location number. If that number is known, the data
  // goes into the old record and the new object is discarded, which keeps numbers unique in the
  // list.
  if (auto existing = findLocation(location->location())) {
    existing->parse(data);
    return existing;
  }
  _locations.push_back(location);
  return location;
}

std::shared_ptr<UserLocation> M3User::findLocation(std::int32_t locationId) const {
  for (const auto& location : _locations)
    if (location->location() == locationId) return location;
  return nullptr;
}

// A level without a record counts as not completed.
bool M3User::completedLevel(std::int32_t level) const {
  const auto record = findLevel(level);
  return record && record->completed();
}

bool M3User::isCompleteConcreteLevel(std::int32_t level) const { return completedLevel(level); }

// Only the last level of the location is checked, not those before it. The id must be one that
// LocationManager knows, because the result is used directly.
bool M3User::isCompleteEndLevelOnLocation(std::int32_t locationId) const {
  return completedLevel(location::LocationManager::getLocationById(locationId)->levelEnd);
}

// Returns the first level not yet completed, or the last level when all are. In a location of
// levels 11 to 20 with 11 to 13 done, the answer is 14.
std::int32_t M3User::findLastLevelOnLocation(std::int32_t locationId) const {
  const auto data = location::LocationManager::getLocationById(locationId);
  for (std::int32_t level = data->levelBegin; level <= data->levelEnd; ++level)
    if (!completedLevel(level)) return level;
  return data->levelEnd;
}

// Counts up to the first gap: for levels 11 to 20 with 11, 12 and 14 done, 13 - 11 gives 2. A
// completed last level counts as the whole location, here 10.
std::int32_t M3User::getCompletedLevelsNum(std::int32_t locationId) const {
  const auto data = location::LocationManager::getLocationById(locationId);
  if (completedLevel(data->levelEnd)) return data->levelEnd - data->levelBegin + 1;
  return findLastLevelOnLocation(locationId) - data->levelBegin;
}

// Takes the highest number among locations of the requested kind, so list order does not matter.
// Locations without data are skipped, as are those that do not exist yet unless allowed; 0 means
// none was found.
std::int32_t M3User::findLastOpenedLocation(bool isBonus, bool allowNonExists) const {
  std::int32_t last = 0;
  for (const auto& location : _locations) {
    const auto& data = location->locationData();
    if (!data || data->isBonus() != isBonus) continue;
    if (!allowNonExists && !data->exist()) continue;
    last = std::max(last, location->location());
  }
  return last;
}

// M3Repository uses this as the lower bound when it looks for the next booster to unlock.
std::int32_t M3User::findLastLevel() const { return findLastLevelOnLocation(findLastOpenedLocation()); }

// The first bonus location in list order whose last level is not completed decides. The number
// returned is that of its parent, and 0 means there is none.
std::int32_t M3User::findFistOpenedBonusLocation() const {
  for (const auto& location : _locations) {
    const auto& data = location->locationData();
    if (data && data->isBonus() && !completedLevel(data->levelEnd)) return data->parentLocation();
  }
  return 0;
}

// Among unfinished bonus locations, picks the one with the most completed levels and returns its
// parent's number.
std::int32_t M3User::findBonusLocationWhichHaveMaxWinLevels() const {
  std::int32_t best = 0;
  std::int32_t result = 0;
  for (const auto& location : _locations) {
    const auto& data = location->locationData();
    if (!data || !data->isBonus()) continue;
    std::int32_t count = 0;
    bool all = true;
    for (std::int32_t level = data->levelBegin; level <= data->levelEnd; ++level) {
      if (completedLevel(level))
        ++count;
      else
        all = false;
    }
    if (all) continue;
    // best starts at 0, so a location without a completed level is never chosen. On a tie the
    // earlier one stays: unfinished locations with 2, 4 and 4 completed levels give the second.
    if (count > best) {
      best = count;
      result = data->parentLocation();
    }
  }
  return result;
}

std::int32_t M3User::starsCount() const {
  std::int32_t sum = 0;
  for (const auto& [number, level] : _levels) sum += level->star();
  return sum;
}

// Levels scored below 1 are left out of both the sum and the count, and the fraction is cut off:
// scores 100, 0 and 201 give 301 / 2 = 150. The sum is a double, so many large scores cannot
// overflow an integer.
std::int32_t M3User::avgScore() const {
  double sum = 0;
  int count = 0;
  for (const auto& [number, level] : _levels)
    if (level->scores() >= 1) {
      sum += level->scores();
      ++count;
    }
  return count == 0 ? 0 : static_cast<std::int32_t>(sum / count);
}

// Gives 0 for a level without a record, the same as for one with no stars.
std::int32_t M3User::getLevelStar(std::int32_t level) const {
  const auto record = findLevel(level);
  return record ? record->star() : 0;
}

// Notes the level where each kind of loss first happened. A field is written only while it is 0 or
// less, so later losses do not move it. The result tells whether anything was newly recorded.
bool M3User::setLoseLifeInfo(std::int32_t level) {
  if (!_lives) return false;
  // The count as it stands with one life fewer. With 5 of 5 lives n is 4, and only the first lost
  // life can be recorded; with 1 life n is 0, and the other two can be as well.
  const std::int32_t n = _lives->lives() - 1;
  bool changed = false;
  if (n < _lives->maxLives() && _levelFirstLifeLost <= 0) {
    _levelFirstLifeLost = level;
    changed = true;
  }
  if (n <= 0 && _levelFirstAllLivesLost <= 0) {
    _levelFirstAllLivesLost = level;
    changed = true;
  }
  if (n <= 0 && _levelFirstTotalDie <= 0) {
    _levelFirstTotalDie = level;
    changed = true;
  }
  return changed;
}

}  // namespace vantrel::domain
