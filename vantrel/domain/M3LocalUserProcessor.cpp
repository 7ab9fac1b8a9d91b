/*
 * Edits the match-3 parts of the user map, such as lives, boosters, counters and the daily bonus.
 * The sub-map members are handles into the user map, so setting a field through them changes the
 * user itself, and they have to be taken again whenever the user or one of those maps is replaced.
 * Edits to single fields report themselves with markChanged, except in the setter of the
 * unlimited-life expiry.
 */
#include "vantrel/domain/M3LocalUserProcessor.h"

#include <algorithm>
#include <cmath>

#include "foundation/errors/Error.h"
#include "vantrel/domain/LocalUserDataProcessor.h"
#include "vantrel/domain/UserLocalTimestamp.h"

namespace vantrel::domain {

using foundation::Value;

void M3LocalUserProcessor::setUser(const Value& user) {
  LocalUserProcessor::setUser(user);
  takeSubMaps();
}

void M3LocalUserProcessor::takeSubMaps() {
  _lives = _user["lives"];
  _boosters = _user["boosters"];
  _counters = _user["counters"];
  _tutorial = _user["tutorial"];
}

// Returns the map under the key, adding an empty one if the user has none. The members are
// refreshed at that point, or they would still hold the missing value. Without a user map nothing
// is added.
Value M3LocalUserProcessor::subMap(const char* key) {
  Value value = _user[key];
  if (value.isMap() || !_user.isMap()) return value;
  value = Value::map();
  _user.set(key, value);
  takeSubMaps();
  return value;
}

std::vector<std::string> M3LocalUserProcessor::getUserUpdateField() const {
  return {USER_UPDATE_FIELDS.begin(), USER_UPDATE_FIELDS.end()};
}

bool M3LocalUserProcessor::updateFromResponse(const Value& updatedData) {
  if (!LocalUserProcessor::updateFromResponse(updatedData)) return false;
  // The base update may have put other maps in place of the ones held.
  takeSubMaps();
  const Value& updates = updatedData["updates"];
  // A nested updates map is applied the same way, to any depth.
  if (updates.isMap()) updateFromResponse(updates);
  return true;
}

void M3LocalUserProcessor::updateDailyBonus(std::int32_t loginSeries, bool loginBonus, std::int32_t lastLogin) {
  if (!_user.isMap()) return;
  Value counters = subMap("counters");
  counters.set("loginSeries", loginSeries);
  counters.set("loginBonus", loginBonus);
  _user.set("lastLogin", lastLogin);
  markChanged();
}

void M3LocalUserProcessor::updateDailyBonusCurrent(std::int32_t current) {
  // Unlike the counters, a missing daily bonus is not created.
  Value dailyBonus = _user["dailyBonus"];
  if (!dailyBonus.isMap()) return;
  dailyBonus.set("current", current);
  markChanged();
}

void M3LocalUserProcessor::setLoseLifeInfo(std::int32_t levelFirstLifeLost, std::int32_t levelFirstAllLivesLost,
                                           std::int32_t levelFirstTotalDie) {
  if (!_user.isMap()) return;
  _user.set("levelFirstLifeLost", levelFirstLifeLost);
  _user.set("levelFirstAllLivesLost", levelFirstAllLivesLost);
  _user.set("levelFirstTotalDie", levelFirstTotalDie);
  markChanged();
}

void M3LocalUserProcessor::removeLife() {
  if (!_lives.isMap()) return;
  // Nothing is taken yet: the life is reserved, and checkReservedLives later takes it or lets it
  // go.
  _lives.set("livesReserved", 1);
  markChanged();
}

void M3LocalUserProcessor::checkReservedLives(bool removeFromUser) {
  if (!_lives.isMap() || !_lives.has("livesReserved")) return;
  // The result stops at 0: 5 lives become 4, 0 stays 0. Either way the reservation is cleared
  // afterwards.
  if (removeFromUser && _lives["livesReserved"].toInt() > 0)
    _lives.set("lives", std::max(0, _lives["lives"].toInt() - 1));
  _lives.set("livesReserved", 0);
  markChanged();
}

void M3LocalUserProcessor::addLife(std::int32_t count) {
  if (!_lives.isMap()) return;
  const std::int32_t maxLives = _lives["maxLives"].toInt();
  const std::int32_t lives = _lives["lives"].toInt();
  // Adds up to the maximum: 3 of 5 plus 4 gives 5. The sum is 64-bit so a large count cannot
  // overflow, and lives already above the maximum are left alone.
  if (lives < maxLives)
    _lives.set("lives", static_cast<double>(std::min<std::int64_t>(maxLives, std::int64_t{lives} + count)));
  if (_lives["lives"].toInt() == maxLives) setLivesRestored(-1);
  markChanged();
}

void M3LocalUserProcessor::restoreLifes() {
  if (!_lives.isMap()) return;
  _lives.set("lives", _lives["maxLives"].toInt());
  setLivesRestored(-1);
  markChanged();
}

void M3LocalUserProcessor::addRestoredLives(std::int32_t restoredAmount, double timeMs) {
  for (std::int32_t i = 0; i < restoredAmount; ++i) addLife(1);
  // Set last, because addLife writes -1 when the lives become full and would overwrite the given
  // time.
  setLivesRestored(timeMs);
}

void M3LocalUserProcessor::setLivesRestored(double timeMs) {
  if (!_lives.isMap()) return;
  _lives.set("livesRestored", UserLocalTimestamp::wholeMs(timeMs));
  markChanged();
}

void M3LocalUserProcessor::setUnlimitedLifeExpirationTimer(double timeMs) {
  if (!_lives.isMap()) return;
  // Written with the next marked change.
  _lives.set("unlimitedLifeExpirationTime", UserLocalTimestamp::wholeMs(timeMs));
}

bool M3LocalUserProcessor::hasUnlimitedLives() const {
  // Without an expiry time there are no unlimited lives.
  return _lives["unlimitedLifeExpirationTime"].toNumber(0) > UserLocalTimestamp::serverTimeMs();
}

void M3LocalUserProcessor::addUnlimitedLives(std::int32_t seconds) {
  if (!_lives.isMap()) return;
  // The product is a 32-bit one, as the server computes it: it wraps beyond
  // 2,147,483 seconds.
  const auto d = static_cast<std::int32_t>(static_cast<std::uint32_t>(seconds) * 1000u);
  // Time still running is extended: 600 seconds on top of 60 left gives 660. Expired or missing
  // time starts from the server's clock.
  if (hasUnlimitedLives())
    _lives.set("unlimitedLifeExpirationTime", _lives["unlimitedLifeExpirationTime"].toNumber() + d);
  else
    _lives.set("unlimitedLifeExpirationTime", UserLocalTimestamp::wholeMs(UserLocalTimestamp::serverTimeMs() + d));
  markChanged();
}

void M3LocalUserProcessor::useBooster(const std::string& boosterName) {
  // An unknown name throws, while a known booster with none left is quietly left unchanged.
  if (!_boosters.has(boosterName)) throw foundation::errors::Error("Unknown booster " + boosterName + " used");
  const std::int32_t count = _boosters[boosterName].toInt(0);
  if (count < 1) return;
  _boosters.set(boosterName, count - 1);
  markChanged();
}

void M3LocalUserProcessor::addBooster(const std::string& boosterName, std::int32_t count) {
  Value boosters = _boosters.isMap() ? _boosters : subMap("boosters");
  if (!boosters.isMap()) return;
  // A double, so adding the count cannot overflow; a new booster starts from 0.
  const double now = boosters.has(boosterName) ? boosters[boosterName].toInt(0) : 0;
  boosters.set(boosterName, now + count);
  markChanged();
}

std::int32_t M3LocalUserProcessor::getLastLogin() const { return _user["lastLogin"].toInt(); }

void M3LocalUserProcessor::clearAdminRewards() {
  // With nothing to remove, no change is marked.
  if (!_user.has("adminRewards")) return;
  _user.asMap().erase("adminRewards");
  markChanged();
}

}  // namespace vantrel::domain
