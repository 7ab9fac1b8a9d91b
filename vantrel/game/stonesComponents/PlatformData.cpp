/*
 * Reads a moving platform's settings from level data and tells whether clones need saving. The
 * constructor passes a given map to parse, which always overwrites id, activation, move type and
 * speed, but touches the flags, color and speedTime only when they hold a value. Periods may be
 * one number or a list, and readPeriods brings both to list form.
 */
#include "vantrel/game/stonesComponents/PlatformData.h"

#include <cmath>

#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::stonesComponents {

using foundation::Value;

namespace {

bool present(const Value& data, const char* key) { return !data[key].isNone(); }

bool isWholeNumber(const Value& value) {
  // The finite check is needed because infinity equals its own floor and would otherwise pass as
  // whole.
  return value.isNumber() && std::isfinite(value.asNumber()) && std::floor(value.asNumber()) == value.asNumber();
}

void readFlag(const Value& data, const char* key, bool& field) {
  if (present(data, key)) field = RecordReader::flag(data, key);
}

// A whole number n or a list of integers; anything else keeps the list.
void readPeriods(const Value& data, const char* key, std::vector<int>& field, bool dropNonPositive) {
  const Value& value = data[key];
  if (value.isNone()) return;
  if (isWholeNumber(value)) {
    const int n = value.toInt();
    // A plain 4 becomes the list {4}. With dropNonPositive set, 0 or less leaves the current list
    // in place; the entries of a given list are not filtered here.
    if (!dropNonPositive || n > 0) field = {n};
    return;
  }
  // Reading into a temporary keeps the old periods intact when the list is rejected.
  std::vector<int> list;
  if (RecordReader::integers(value, key, list)) field = std::move(list);
}

}  // namespace

PlatformData::PlatformData(const Value& data) {
  if (!data.isNone()) PlatformData::parse(data);
}

PlatformData::~PlatformData() = default;

void PlatformData::parse(const Value& data) {
  id = RecordReader::integer(data, "id");
  typeActivation = RecordReader::integer(data, "typeActivation");
  typeMove = RecordReader::integer(data, "typeMove");
  speed = RecordReader::integer(data, "speed");
  readFlag(data, "glowed", glowed);
  readFlag(data, "collision", collision);
  readFlag(data, "ignoreArea", ignoreArea);
  if (present(data, "color")) color = RecordReader::integer(data, "color");
  readFlag(data, "moveDrop", moveDrop);
  readFlag(data, "moveClimbSpawn", moveClimbSpawn);
  readFlag(data, "moveGhostSpawn", moveGhostSpawn);
  readFlag(data, "moveRuneOut", moveRuneOut);
  readFlag(data, "moveClimbEnd", moveClimbEnd);
  readFlag(data, "moveTeleport", moveTeleport);
  if (present(data, "speedTime")) speedTime = RecordReader::integer(data, "speedTime");
  readFlag(data, "moveClinch", moveClinch);
  // A "period" of 0 is stored as {0}, while a "backwardPeriod" of 0 is ignored.
  readPeriods(data, "period", period, false);
  readPeriods(data, "backwardPeriod", backwardPeriod, true);
  RecordReader::positions(data, "path", path);
  RecordReader::positions(data, "union", union_);
}

bool PlatformData::needSaveClones() const {
  // One of these six flags being off is enough to give true. The moveClinch flag has no say in it.
  return !(moveDrop && moveClimbSpawn && moveGhostSpawn && moveRuneOut && moveClimbEnd && moveTeleport);
}

}  // namespace vantrel::game::stonesComponents
