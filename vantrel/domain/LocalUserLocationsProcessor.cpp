/*
 * Keeps the list of location records: it opens and completes locations, sets their flags and takes
 * over records from replies. The list is part of the user map under "locations", so an edit raises
 * the store's userChanged flag and is saved together with the user. Lookups return a record that
 * shares its map with the list, which lets the methods here edit it in place. Opening a bonus
 * location also draws on the level records, whose stars decide whether it opens.
 */
#include "vantrel/domain/LocalUserLocationsProcessor.h"

#include <climits>
#include <cmath>

#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "vantrel/domain/LocalUserLevelsProcessor.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3LocalUserDataProcessor.h"
#include "vantrel/domain/UserLocalTimestamp.h"
#include "vantrel/location/LocationManager.h"

namespace vantrel::domain {

using foundation::Value;

namespace {

// The bound is exclusive: location 1000 is an ordinary one, 1001 is a bonus location.
constexpr std::int32_t BONUS_LOCATION_FROM = 1000;
constexpr const char* CHANNEL = "LocalUserLocationsProcessor";

// A missing or unreadable id becomes NaN and so matches no location.
bool isLocation(const Value& record, double id) { return record.isMap() && record["location"].toNumber(NAN) == id; }

}  // namespace

void LocalUserLocationsProcessor::markChanged() {
  if (_dataProcessor) _dataProcessor->userChanged = true;
}

foundation::ValueArray& LocalUserLocationsProcessor::list() {
  if (!_locations.isArray()) {
    // The list lives in the user map, which then gets one.
    _locations = Value::array();
    // Without a user map the new list is held by this object alone.
    if (_dataProcessor && _dataProcessor->userData.isMap()) _dataProcessor->userData.set("locations", _locations);
  }
  return _locations.asArray();
}

// Anything but an array clears the list, and the next change that needs one makes it through
// list().
void LocalUserLocationsProcessor::setLocations(const Value& locations) {
  _locations = locations.isArray() ? locations : Value();
  Cc::log("LocalUserLocationsProcessor :: setLocations : count(locations) == " +
          std::to_string(locations.isArray() ? static_cast<long long>(locations.size()) : -1));
}

void LocalUserLocationsProcessor::setLocationsIfEmpty(const Value& locations) {
  if (!_locations.isArray()) setLocations(locations);
}

void LocalUserLocationsProcessor::updateFromResponse(const Value& updatedData) {
  for (const char* key : {"rewardLocation", "rewardBonusLocation"}) {
    const Value& reward = updatedData[key];
    if (reward.isNone()) continue;
    // A reward wraps its location record one level deeper than the "location" key read below.
    updateLocationFromResponse(reward["location"]);
    markChanged();
  }
  const Value& location = updatedData["location"];
  if (!location.isNone()) {
    updateLocationFromResponse(location);
    markChanged();
  }
  // The full list comes last, so its record replaces one that the keys above gave for the same
  // location.
  const Value& locations = updatedData["locations"];
  if (!locations.isArray()) return;
  for (const Value& record : locations.asArray()) updateLocationFromResponse(record);
  markChanged();
}

void LocalUserLocationsProcessor::updateLocationFromResponse(const Value& updatedLocation) {
  // The test comes before list(), so a bad record does not create a list in the user map.
  if (!updatedLocation.isMap() || std::isnan(updatedLocation["location"].toNumber(NAN))) {
    Cc::warnch(CHANNEL, "skipped a location record without a location id: " + updatedLocation.toString());
    return;
  }
  const std::int32_t id = updatedLocation["location"].toInt();
  foundation::ValueArray& items = list();
  for (Value& record : items)
    if (isLocation(record, id)) {
      // The record is swapped as a whole, so a Value found earlier still refers to the old map and
      // edits to it no longer reach the list.
      record = updatedLocation;
      return;
    }
  items.push_back(updatedLocation);
}

Value LocalUserLocationsProcessor::completeLocation(std::int32_t locationId) {
  Value record = findLocation(locationId);
  if (!record.isMap()) throw foundation::errors::Error("Never supposed to be here");
  // A second call changes nothing and leaves the user unmarked.
  if (record["completed"].toBool()) return record;
  record.set("completed", true);
  // This key is separate from needSync, and the synced methods below do not remove it.
  record.set("isChanged", true);
  markChanged();
  return record;
}

// Opens the bonus location that belongs to a location once the player has enough stars in its
// levels. If the bonus needs 20 stars, 19 return an empty Value and 20 return the new record. An
// empty Value also comes back when there is no bonus or it is already open, so a map always means
// newly opened.
Value LocalUserLocationsProcessor::tryOpenBonusLocation(std::int32_t locationId) {
  const std::shared_ptr<LocationData> location = location::LocationManager::getLocationById(locationId);
  const std::int32_t bonusId = location ? location->numBonusLocation() : 0;
  if (bonusId == 0 || findLocation(bonusId).isMap()) return Value();
  const std::shared_ptr<LocationData> bonus = location::LocationManager::getLocationById(bonusId);
  // A bonus id without its record would open a location (and level 0) that
  // the configuration does not have.
  if (!bonus || bonus->location != bonusId) return Value();
  const M3LocalUserDataProcessor* store = _dataProcessor;
  // The stars are those of the ordinary location's levels, not of the bonus location's. Without
  // level records the count is 0.
  const std::int32_t stars =
      store && store->levels() ? store->levels()->getStarsFromTo(location->levelBegin, location->levelEnd) : 0;
  if (bonus && stars >= bonus->needStars()) return createLocation(bonusId);
  return Value();
}

Value LocalUserLocationsProcessor::openNextLocation(std::int32_t locationId) {
  // At the top of the range the id is kept, because the addition would overflow.
  return createLocation(locationId == INT32_MAX ? locationId : locationId + 1);
}

Value LocalUserLocationsProcessor::createLocation(std::int32_t locationNumber) {
  // Looking first keeps one record for an id and protects the flags and coins it already holds.
  Value found = findLocation(locationNumber);
  if (found.isMap()) return found;
  Value record = Value::map({{"location", locationNumber},
                             {"lastRestoreTime", 0},
                             {"opened", true},
                             {"updated", ""},
                             {"added", ""},
                             {"addedMs", 0},
                             {"completed", false},
                             {"bonus", locationNumber > BONUS_LOCATION_FROM},
                             {"reqLv", Value()},
                             {"coins", 0},
                             {"medal", 0},
                             {"catShowed", false},
                             {"showed", false},
                             {"mailboxRewarded", false}});
  UserLocalTimestamp::updateLocationAdded(record, -1);
  list().push_back(record);
  markChanged();
  return record;
}

Value LocalUserLocationsProcessor::findLocation(std::int32_t locationId) const {
  if (!_locations.isArray()) return Value();
  for (const Value& record : _locations.asArray())
    if (isLocation(record, locationId)) return record;
  return Value();
}

// The second argument is not read: the flag is set to true whatever is passed.
void LocalUserLocationsProcessor::updateCatShowed(std::int32_t locationId, bool) {
  Value record = findLocation(locationId);
  if (!record.isMap()) {
    Cc::warnch(CHANNEL, "Can't update catShowed. Location " + std::to_string(locationId) + " doen't exits");
    return;
  }
  record.set("catShowed", true);
  record.set("needSync", true);
  markChanged();
}

// The name is not checked against the known fields, so an unknown one adds a new key to the
// record.
void LocalUserLocationsProcessor::updateBoolField(std::int32_t locationId, const std::string& propertyName,
                                                  bool value) {
  Value record = findLocation(locationId);
  if (!record.isMap()) {
    Cc::warnch(CHANNEL, "Can't update `" + propertyName + "``. Location " + std::to_string(locationId) +
                            " doen't exits");
    return;
  }
  record.set(propertyName, value);
  record.set("needSync", true);
  markChanged();
}

void LocalUserLocationsProcessor::makeLocationSynced(std::int32_t locationId) {
  Value record = findLocation(locationId);
  if (!record.isMap()) {
    Cc::warnch(CHANNEL, "Can't make location synced. Location " + std::to_string(locationId) + " doen't exits");
    return;
  }
  // The mark is erased, not set to false, and the user is flagged so that the next flush saves the
  // record without it.
  record.asMap().erase("needSync");
  markChanged();
}

void LocalUserLocationsProcessor::makeAllLocationsSynced() {
  if (!_locations.isArray()) {
    Cc::error("LocalUserLocationsProcessor :: makeAllLocationsSynced : _locations is not initialized!");
    return;
  }
  for (const Value& record : _locations.asArray())
    if (record.isMap()) record.asMap().erase("needSync");
}

}  // namespace vantrel::domain
