/*
 * Keeps the list of level records and changes it as levels are opened, tried and finished, or when
 * a reply brings newer ones. Records are looked up by their level number and edited in place,
 * since a found record shares its map with the list. The list is shared with the store as well,
 * and edits raise the store's levelsChanged flag. A finished level also gets a needSync mark,
 * which stays until the levels are reported as synced.
 */
#include "vantrel/domain/LocalUserLevelsProcessor.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "vantrel/domain/M3LocalUserDataProcessor.h"
#include "vantrel/domain/UserLocalTimestamp.h"

namespace vantrel::domain {

using foundation::Value;

namespace {

// The bound itself is not a bonus level: 100000 gives false, 100001 gives true.
constexpr std::int32_t BONUS_LEVEL_FROM = 100000;

// A record without a level number reads as NaN, which equals nothing, so it never matches.
bool isLevel(const Value& record, double lv) { return record.isMap() && record["level"].toNumber(NAN) == lv; }

}  // namespace

void LocalUserLevelsProcessor::markChanged() {
  if (_dataProcessor) _dataProcessor->levelsChanged = true;
}

foundation::ValueArray& LocalUserLevelsProcessor::list() {
  if (!_levels.isArray()) {
    // A user without a level list gets one, shared with the store.
    _levels = Value::array();
    if (_dataProcessor) _dataProcessor->levelsArr = _levels;
  }
  return _levels.asArray();
}

void LocalUserLevelsProcessor::setLevels(const Value& levels) {
  _levels = levels.isArray() ? levels : Value();
  Cc::log("LocalUserLevelsProcessor :: setLevels : count(levels) == " +
          std::to_string(levels.isArray() ? static_cast<long long>(levels.size()) : -1));
}

// An array without records counts as a list too and is kept.
void LocalUserLevelsProcessor::setLevelsIfEmpty(const Value& levels) {
  if (!_levels.isArray()) setLevels(levels);
}

void LocalUserLevelsProcessor::updateFromResponse(const Value& updatedData) {
  for (const char* key : {"openedLv", "openedBonusLv", "ended"}) {
    const Value& record = updatedData[key];
    if (record.isNone()) continue;
    updateLevelFromResponse(record);
    markChanged();
  }
  // The array is applied after the single records, so for a level found in both its record wins.
  const Value& levels = updatedData["levels"];
  if (!levels.isArray()) return;
  for (const Value& record : levels.asArray()) updateLevelFromResponse(record);
  markChanged();
}

void LocalUserLevelsProcessor::updateLevelFromResponse(const Value& updatedLevel) {
  if (!updatedLevel.isMap() || std::isnan(updatedLevel["level"].toNumber(NAN))) {
    Cc::warnch("LocalUserLevelsProcessor", "skipped a level record without a level number: " + updatedLevel.toString());
    return;
  }
  const std::int32_t lv = updatedLevel["level"].toInt();
  foundation::ValueArray& items = list();
  for (Value& record : items)
    if (isLevel(record, lv)) {
      // The whole record is replaced, not merged: fields missing from the reply are gone, local
      // marks such as needSync included.
      record = updatedLevel;
      return;
    }
  items.push_back(updatedLevel);
}

// Sums the stars of the levels from..to, both ends included. With level 3 listed twice (2 stars,
// then 1) and level 5 with 3 stars, the range 1 to 4 gives 2. The sum is kept in 64 bits and
// clamped at the end.
std::int32_t LocalUserLevelsProcessor::getStarsFromTo(std::int32_t from, std::int32_t to) const {
  if (!_levels.isArray()) return 0;
  std::set<double> counted;
  std::int64_t stars = 0;
  for (const Value& record : _levels.asArray()) {
    if (!record.isMap()) continue;
    const double lv = record["level"].toNumber(NAN);
    // The range test also drops NaN and must come before the insert, because NaN has no order in a
    // set. A level seen before is skipped, so the first record counts.
    if (!(lv >= from && lv <= to) || !counted.insert(lv).second) continue;
    stars += record["star"].toInt();
  }
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(stars, INT32_MIN, INT32_MAX));
}

void LocalUserLevelsProcessor::incrementLevelTries(std::int32_t lv) {
  Value record = findLevel(lv);
  if (record.isMap())
    record.set("attempts", record["attempts"].toInt() + 1.0);
  else
    createLevel(lv);
  markChanged();
}

// Stores the result of one play; the level must already have a record. The completed and
// loseStreak counters move only while completed is 0, so replays of a won level leave both alone.
// Scores and stars only rise: 500 points and 2 stars, then a play with 400 and 3, leave 500 and 3.
Value LocalUserLevelsProcessor::updateLevelParams(std::int32_t lv, bool completed, std::int32_t scores,
                                                  std::int32_t star) {
  Value record = findLevel(lv);
  if (!record.isMap()) throw foundation::errors::Error("No level found!");
  if (record["completed"].toInt() == 0) {
    if (completed)
      record.set("completed", record["completed"].toInt() + 1.0);
    else
      record.set("loseStreak", record["loseStreak"].toInt() + 1.0);
  }
  if (scores > record["scores"].toInt()) record.set("scores", scores);
  if (star > record["star"].toInt()) record.set("star", star);
  record.set("updated", UserLocalTimestamp::getMysqlDateTimeFromTimestamp(-1));
  record.set("needSync", true);
  markChanged();
  return record;
}

Value LocalUserLevelsProcessor::openNextLevel(std::int32_t curLv) {
  // The highest number stays as it is, since adding 1 to it would overflow.
  return createLevel(curLv == INT32_MAX ? curLv : curLv + 1);
}

Value LocalUserLevelsProcessor::createLevel(std::int32_t lv) {
  // An existing record is returned untouched, so opening a level twice neither resets its progress
  // nor adds a duplicate.
  Value found = findLevel(lv);
  if (found.isMap()) return found;
  Value record = Value::map({{"level", lv},
                             {"loseStreak", 0},
                             {"indexByBoosters", -1},
                             {"rewards", Value()},
                             {"attempts", 0},
                             {"bonus", lv > BONUS_LEVEL_FROM},
                             {"completed", 0},
                             {"scores", 0},
                             {"updated", ""},
                             {"added", ""},
                             {"star", 0}});
  UserLocalTimestamp::updateLevelAdded(record, -1);
  list().push_back(record);
  markChanged();
  return record;
}

Value LocalUserLevelsProcessor::findLevel(std::int32_t lv) const {
  if (!_levels.isArray()) return Value();
  for (const Value& record : _levels.asArray())
    if (isLevel(record, lv)) return record;
  return Value();
}

void LocalUserLevelsProcessor::makeAllLevelsSynced() {
  if (!_levels.isArray()) {
    Cc::error("LocalUserLevelsProcessor :: makeAllLevelsSynced : _levels is not initialized!");
    return;
  }
  for (const Value& record : _levels.asArray())
    if (record.isMap()) record.asMap().erase("needSync");
}

}  // namespace vantrel::domain
