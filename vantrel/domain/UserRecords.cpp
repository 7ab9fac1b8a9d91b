/*
 * Fills the smaller records of a player from server maps: counters, lives, boosters, tutorial,
 * social quest, offers, levels and locations. The records work independently and read their fields
 * through ConfigValues. Two reach beyond themselves while parsing: the counters announce a user
 * update, and the lives note in LocalData that unlimited life was active, so that a later session
 * can ask. Locations also look up their static description by id.
 */
#include "vantrel/domain/UserRecords.h"

#include "foundation/ValueMap.h"
#include "vantrel/domain/ConfigValues.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/LocalDataConstants.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/location/LocationManager.h"

namespace vantrel::domain {

using V = ConfigValues;

void UserCounters::parse(const foundation::Value& data) {
  if (!data.isMap()) return;
  _livesSent = V::integer(data, "livesSent");
  _mailSent = V::integer(data, "mailSent");
  _mailReceived = V::integer(data, "mailReceived");
  _loginSeries = V::integer(data, "loginSeries");
  _loginBonus = V::flag(data, "loginBonus");
  // Sent last, so that listeners find all five counters already updated.
  M3Repository::getInstance()->dispatchUserUpdate();
}

void UserLives::parse(const foundation::Value& data) {
  if (!data.isMap()) return;
  _lives = V::integer(data, "lives");
  _maxLives = V::integer(data, "maxLives");
  _livesRestored = V::number(data, "livesRestored");
  _unlimitedLifeTimeMs = V::number(data, "unlimitedLifeExpirationTime");
  // A time of 0 leaves the stored mark alone, so it outlasts the unlimited life itself until
  // removeUnlimitedLifeLastSession writes 0.
  if (_unlimitedLifeTimeMs > 0)
    if (LocalData* local = LocalData::getInstance()) local->setInt(LocalDataConstants::UNLIMITED_LIFE_IN_LAST_SESSION, 1);
}

// Count and restoration time move together; a count of 0 or less changes neither.
void UserLives::addLives(std::int32_t count, double lastRestorationMs) {
  if (count <= 0) return;
  _lives += count;
  _livesRestored = lastRestorationMs;
}

// Compares with exactly 1, and answers false when there is no local store.
bool UserLives::hasUnlimitedInLastSession() {
  const LocalData* local = LocalData::getInstance();
  return local && local->getInt(LocalDataConstants::UNLIMITED_LIFE_IN_LAST_SESSION) == 1;
}

void UserLives::removeUnlimitedLife() {
  _unlimitedLifeTimeMs = 0;
  removeUnlimitedLifeLastSession();
}

void UserLives::removeUnlimitedLifeLastSession() {
  if (LocalData* local = LocalData::getInstance()) local->setInt(LocalDataConstants::UNLIMITED_LIFE_IN_LAST_SESSION, 0);
}

// Merges rather than replaces: boosters missing from the map keep their counts. After {"a": 3}, a
// map {"b": 1} leaves a at 3. A value that is not a number sets its booster to 0.
void UserBoosters::parse(const foundation::Value& data) {
  if (!data.isMap()) return;
  for (const auto& [name, value] : data.asMap()) setCount(name, value.isNumber() ? V::clamp(value.asNumber()) : 0);
}

std::int32_t UserBoosters::getCount(const std::string& name) const {
  for (const auto& [n, c] : _counts)
    if (n == name) return c;
  return 0;
}

// Overwrites an existing entry before thinking of adding one, so names stay unique and getCount
// may stop at its first match.
void UserBoosters::setCount(const std::string& name, std::int32_t count) {
  for (auto& [n, c] : _counts)
    if (n == name) {
      c = count;
      return;
    }
  _counts.emplace_back(name, count);
}

// A positive step means the tutorial is still running. A step that is absent, 0 or not a number
// marks it completed, with -1 as the step.
void UserTutorial::parse(const foundation::Value& data) {
  const foundation::Value& step = data["step"];
  if (step.isNumber() && step.asNumber() > 0) {
    _step = V::clamp(step.asNumber());
    _completed = false;
  } else {
    _step = -1;
    _completed = true;
  }
}

void UserSocialQuest::parse(const foundation::Value& data) {
  if (!data.isMap()) return;
  _groupMember = V::flag(data, GROUP_MEMBER);
  _bookmarks = V::flag(data, BOOKMARKS);
  _rate = V::flag(data, RATE);
  _friends = V::flag(data, FRIENDS);
  _share = V::flag(data, SHARE);
  _like = V::flag(data, LIKE);
  _status = V::flag(data, STATUS);
  _progress = V::flag(data, PROGRESS);
  _tookPrize = V::flag(data, TOOK_PRIZE);
  // The whole map is kept because checkComplete looks names up in it, including names that have no
  // field here.
  _data = data;
}

void UserSocialQuest::parseReward(const foundation::Value& reply) {
  // Uses the first reward of the list only. Each call creates a new object, so holders of an
  // earlier reward keep theirs unchanged.
  _reward = std::make_shared<Reward>(V::list(reply, "rewards")[0]);
}

// A name counts as soon as the kept data holds a value under it, whatever that value is. An empty
// list of names is complete.
bool UserSocialQuest::checkComplete(const std::vector<std::string>& names) const {
  for (const std::string& name : names)
    if (!_data.has(name) || _data[name].isNone()) return false;
  return true;
}

void UserSpecialOffer::parseArray(const foundation::Value& list) {
  // Cleared before the type check, so a reply without a list leaves no old offers behind.
  _data.clear();
  if (!list.isArray()) return;
  for (const foundation::Value& item : list.asArray())
    if (item.isMap()) _data.push_back(std::make_shared<BillingAction>(item));
}

void UserLevel::parse(const foundation::Value& data) {
  _level = V::integer(data, "level");
  _scores = V::integer(data, "scores");
  _star = V::integer(data, "star");
  _completedCnt = V::integer(data, "completed");
  _attempts = V::integer(data, "attempts");
  _loseStreak = V::integer(data, "loseStreak");
  // -1 keeps a missing index apart from a real index 0.
  _indexByBoosters = data.has("indexByBoosters") ? V::integer(data, "indexByBoosters") : -1;
  // These two do not come from the data; each parse puts them back to their starting values.
  _isSimplificationAlready = false;
  _availableSeeAdv = true;
}

// Above 10000 only the last two digits remain: 10012 gives "12", while 10000 itself stays "10000".
std::string UserLevel::idToName(std::int32_t level) {
  return std::to_string(level > 10000 ? level % 100 : level);
}

std::string UserLevel::toString() const {
  return "[UserLevel #" + std::to_string(_level) + ", completed=" + std::to_string(_completedCnt) +
         ", star=" + std::to_string(_star) + "]";
}

void UserLocation::parse(const foundation::Value& data) {
  _location = V::integer(data, "location");
  _isCompleted = V::flag(data, "completed");
  _opened = V::flag(data, "opened");
  _reqLevel = V::integer(data, "reqLv");
  _medal = V::integer(data, "medal");
  _locationShowed = V::flag(data, "catShowed");
  const foundation::Value& added = data["added"];
  // Text and numbers are both accepted and kept as text; any other kind counts as no date.
  _added = added.isString() ? std::optional<std::string>(added.asString())
                            : added.isNumber() ? std::optional<std::string>(added.toString()) : std::nullopt;
  _mailboxRewarded = V::flag(data, "mailboxRewarded");
  // Needs _location set first. The result may be null, in which case postingMessage returns an
  // empty text.
  _locationData = location::LocationManager::getLocationById(_location);
}

std::string UserLocation::postingMessage() const { return _locationData ? _locationData->postingMessage() : ""; }

}  // namespace vantrel::domain
