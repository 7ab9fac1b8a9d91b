/*
 * Keeps the game's locations in one table for the whole process, together with two lists derived
 * from it, one of main and one of bonus locations. Loading replaces the table and then calls
 * sortingLocation, which rebuilds both lists; they hold the same shared records as the table.
 * Lookups by id or level go to the table, while the sorted views and the last existing location
 * come from the lists. Star totals combine a location's level range with the user's records.
 */
#include "vantrel/location/LocationManager.h"

#include "foundation/Cc.h"
#include "foundation/misc/JsonExtension.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"

namespace vantrel::location {

namespace {
// Sorted by id, so walks of the table are the same on every run.
LocationManager::LocationTable& table() {
  // Built on the first call, so the table can be used whatever order static objects are
  // initialised in.
  static LocationManager::LocationTable map;
  return map;
}
LocationManager::LocationList& mainList() {
  static LocationManager::LocationList list;
  return list;
}
LocationManager::LocationList& bonusList() {
  static LocationManager::LocationList list;
  return list;
}
}  // namespace

void LocationManager::sortingLocation() {
  LocationList main;
  LocationList bonus;
  // The table is keyed by id, so both lists come out in ascending id.
  for (const auto& [id, data] : table())
    if (data->exist()) (data->isBonus() ? bonus : main).push_back(data);
  mainList() = std::move(main);
  bonusList() = std::move(bonus);
}

void LocationManager::setLocations(const LocationList& locations) {
  auto& map = table();
  map.clear();
  // Null records are skipped because lookups dereference the entries unchecked. Of two records
  // with the same id the later one stays.
  for (const auto& data : locations)
    if (data) map[data->location] = data;
  sortingLocation();
}

void LocationManager::parseLocations(const foundation::Value& locations) {
  table().clear();
  if (!locations.isArray()) return;
  for (const foundation::Value& item : locations.asArray()) {
    if (!item.isMap()) Cc::error("Location record is not a map: " + misc::JsonExtension::toJson(item).value_or(""));
    const auto data = domain::LocationData::fromMap(item);
    table()[data->location] = data;
  }
  sortingLocation();
}

bool LocationManager::isLocationExist(std::int32_t id) { return getLocationById(id)->exist(); }

bool LocationManager::isBonusLocation(std::int32_t id) { return getLocationById(id)->isBonus(); }

const LocationManager::LocationTable& LocationManager::getAllLocationData() { return table(); }

// Refers to the live list, whose contents are replaced on the next load; iterators into it must
// not be kept across one.
const LocationManager::LocationList& LocationManager::sortLocation() { return mainList(); }

const LocationManager::LocationList& LocationManager::sortBonusLocation() { return bonusList(); }

std::shared_ptr<domain::LocationData> LocationManager::getLastExistingLocation() {
  const auto& list = mainList();
  if (list.empty()) return nullptr;
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if ((*it)->exist()) return *it;
  return list.front();
}

std::shared_ptr<domain::LocationData> LocationManager::getLocationById(std::int32_t id) {
  auto& map = table();
  auto it = map.find(id);
  if (it != map.end()) return it->second;
  Cc::error("There is no hardcoded levels for location " + std::to_string(id));
  // An unknown id gets a blank record instead of null, so callers can use the result directly. It
  // is not added to the table.
  return std::make_shared<domain::LocationData>();
}

std::shared_ptr<domain::LocationData> LocationManager::getLocationFromLevel(std::int32_t level, bool allowNull) {
  for (const auto& [id, data] : table())
    if (level >= data->levelBegin && level <= data->levelEnd) return data;
  return allowNull ? nullptr : getLocationById(1);
}

std::int32_t LocationManager::getCurrentStarsByLocation(const domain::LocationData& location) {
  const domain::M3User* user = domain::M3Repository::getInstance()->user();
  if (!user) return 0;
  std::int32_t stars = 0;
  for (std::int32_t level = location.levelBegin; level <= location.levelEnd; ++level) {
    const auto record = user->findLevel(level);
    // Levels without a record or without stars add nothing: 3 stars, no record and 2 stars make 5.
    if (record && record->star() > 0) stars += record->star();
  }
  return stars;
}

}  // namespace vantrel::location
