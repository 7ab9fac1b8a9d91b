/*
 * Stamps times into user data maps and formats them as date texts. The update methods check their
 * input, look inside a reply's "response" when there is one, and write the stamp into the map they
 * find. A negative time is replaced by server time, taken from the repository's clock or, failing
 * that, the device's. Two further methods pass life changes to the local user record and do
 * nothing on other than mobile builds.
 */
#include "vantrel/domain/UserLocalTimestamp.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "foundation/Cc.h"
#include "foundation/NumberText.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3LocalUserDataProcessor.h"
#include "vantrel/domain/M3LocalUserProcessor.h"
#include "vantrel/domain/TimeUtil.h"

namespace vantrel::domain {

using foundation::Value;

namespace {

bool isMobile() { return ApplicationConfig::isMobile(); }

// Can be null, so callers test the result before use.
M3LocalUserProcessor* localUser() {
  M3LocalUserDataProcessor* store = M3LocalUserDataProcessor::getInstance();
  return store ? store->m3User() : nullptr;
}

// Rounds down to whole seconds, so 1999 ms counts as second 1, and breaks the time down in the
// device's time zone. Dates built from it can therefore differ between devices for the same
// moment.
std::tm localTm(double timeMs) {
  if (timeMs < 0) timeMs = UserLocalTimestamp::serverTimeMs();
  const std::time_t seconds = static_cast<std::time_t>(std::floor(timeMs / 1000));
  std::tm tm{};
  localtime_r(&seconds, &tm);
  return tm;
}

// A reply map's "response" when it holds one.
Value unwrap(const Value& data) {
  const Value& response = data["response"];
  return response.isMap() ? response : data;
}

// Serves the log line only: 1999 becomes 1, and a value that is not a number is printed as it
// stands.
std::string truncatedSeconds(const Value& ms) {
  return ms.isNumber() ? foundation::numberToString(std::trunc(ms.asNumber() / 1000)) : ms.toString();
}

}  // namespace

double UserLocalTimestamp::serverTimeMs() {
  const app::Repository* repository = app::Repository::getInstance();
  if (repository && repository->timeUtil()) return repository->timeUtil()->serverTimeMs();
  return TimeUtil::localTime();
}

double UserLocalTimestamp::wholeMs(double timeMs) {
  if (timeMs < 0) timeMs = serverTimeMs();
  // Adding a half before rounding down gives the nearest whole number: 1000.4 becomes 1000 and
  // 1000.5 becomes 1001.
  return std::floor(timeMs + 0.5);
}

void UserLocalTimestamp::tryAddLifeToLocalProcessor(std::int32_t count, double restorationMs) {
  if (!isMobile()) return;
  if (M3LocalUserProcessor* user = localUser()) user->addRestoredLives(count, restorationMs);
}

void UserLocalTimestamp::tryRemoveUnlimLifeFromLocalProcessor() {
  if (!isMobile()) return;
  if (M3LocalUserProcessor* user = localUser()) user->setUnlimitedLifeExpirationTimer(0);
}

void UserLocalTimestamp::updateLivesRestored(const Value& data, double timeMs) {
  if (!data.isMap()) {
    Cc::error("UserLocalTimestamp :: updateLivesRestored : param `data` is null!");
    return;
  }
  Value target = unwrap(data);
  // Steps into a nested "lives" map only when this level has no "livesRestored" of its own. A
  // plain count such as "lives": 5 is not a map, so the stamp then stays at this level.
  if (target.has("lives") && !target.has("livesRestored") && target["lives"].isMap()) target = target["lives"];
  if (timeMs < 0) timeMs = serverTimeMs();
  Cc::log("UserLocalTimestamp :: updateLivesRestored : " + truncatedSeconds(target["livesRestored"]) + " => " +
          foundation::numberToString(std::trunc(timeMs / 1000)));
  // Stored in milliseconds, although the log line above shows seconds. The stamp reaches the
  // caller's data only if a copied Value refers to the same map.
  target.set("livesRestored", std::floor(timeMs + 0.5));
}

bool UserLocalTimestamp::updateAllLocationsAdded(const Value& data, double timeMs) {
  if (!data.isMap()) {
    Cc::error("UserLocalTimestamp :: updateAllLocationsAdded : param `data` is null!");
    return false;
  }
  const Value locations = unwrap(data)["locations"];
  if (!locations.isArray()) {
    Cc::error("UserLocalTimestamp :: updateAllLocationsAdded : no locations found in `data`!");
    return false;
  }
  bool stamped = false;
  for (const Value& location : locations.asArray())
    if (location.isMap()) stamped = updateLocationAdded(location, timeMs) || stamped;
  return stamped;
}

bool UserLocalTimestamp::updateLocationAdded(const Value& data, double timeMs) {
  if (!data.isMap()) {
    Cc::error("UserLocalTimestamp :: updateLocationAdded : param `data` is null!");
    return false;
  }
  // Resolved once here, so that "added" and "addedMs" describe the same moment.
  if (timeMs < 0) timeMs = serverTimeMs();
  const std::string date = getMysqlDateFromTimestamp(timeMs);
  // Logged before the writes, while the old values can still be read.
  Cc::log("UserLocalTimestamp :: updateLocationAdded : #" + data["location"].toString() + " : " +
          data["added"].toString() + " => " + date + ", " + data["addedMs"].toString() + " => " +
          foundation::numberToString(timeMs));
  Value record = data;
  record.set("added", date);
  record.set("addedMs", std::floor(timeMs + 0.5));
  return true;
}

// Walks the levels as updateAllLocationsAdded walks the locations; an empty list gives false,
// since nothing was stamped.
bool UserLocalTimestamp::updateAllLevelsAdded(const Value& data, double timeMs) {
  if (!data.isMap()) {
    Cc::error("UserLocalTimestamp :: updateAllLevelsAdded : param `data` is null!");
    return false;
  }
  const Value levels = unwrap(data)["levels"];
  if (!levels.isArray()) {
    Cc::error("UserLocalTimestamp :: updateAllLevelsAdded : no levels found in `data`!");
    return false;
  }
  bool stamped = false;
  for (const Value& level : levels.asArray())
    if (level.isMap()) stamped = updateLevelAdded(level, timeMs) || stamped;
  return stamped;
}

bool UserLocalTimestamp::updateLevelAdded(const Value& data, double timeMs) {
  if (!data.isMap()) {
    Cc::error("UserLocalTimestamp :: updateLevelAdded : param `data` is null!");
    return false;
  }
  Value record = data;
  // Levels get the date alone. A negative time is passed on as it is, because localTm resolves it.
  record.set("added", getMysqlDateFromTimestamp(timeMs));
  return true;
}

std::string UserLocalTimestamp::getMysqlDateFromTimestamp(double timeMs) {
  const std::tm tm = localTm(timeMs);
  char text[32];
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 give "2024-01".
  std::snprintf(text, sizeof text, "%d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return text;
}

// Uses the same device time zone as the date alone, with a 24-hour clock, as in "2024-01-05
// 07:03:09".
std::string UserLocalTimestamp::getMysqlDateTimeFromTimestamp(double timeMs) {
  const std::tm tm = localTm(timeMs);
  char text[48];
  std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return text;
}

}  // namespace vantrel::domain
