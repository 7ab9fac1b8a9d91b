#include "vantrel/location/LocationManager.h"

#include <map>

#include "foundation/Cc.h"
#include "vantrel/domain/LocationData.h"

namespace vantrel::location {

namespace {
// Sorted by id, so a level inside two ranges always finds the same location.
std::map<std::int32_t, std::shared_ptr<domain::LocationData>>& table() {
  static std::map<std::int32_t, std::shared_ptr<domain::LocationData>> map;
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
void sortLists() {
  mainList().clear();
  bonusList().clear();
  for (const auto& [id, data] : table())
    if (data->exist()) (data->isBonus() ? bonusList() : mainList()).push_back(data);
}
}  // namespace

void LocationManager::setLocations(const LocationList& locations) {
  auto& map = table();
  map.clear();
  for (const auto& data : locations)
    if (data) map[data->location] = data;
  sortLists();
}

void LocationManager::parseLocations(const foundation::Value& locations) {
  LocationList list;
  if (locations.isArray())
    for (const foundation::Value& item : locations.asArray()) list.push_back(domain::LocationData::fromMap(item));
  setLocations(list);
}

bool LocationManager::isLocationExist(std::int32_t id) {
  const auto it = table().find(id);
  return it != table().end() && it->second->exist();
}

std::shared_ptr<domain::LocationData> LocationManager::getLastExistingLocation() {
  return mainList().empty() ? nullptr : mainList().back();
}

const LocationManager::LocationList& LocationManager::mainLocations() { return mainList(); }

const LocationManager::LocationList& LocationManager::bonusLocations() { return bonusList(); }

std::shared_ptr<domain::LocationData> LocationManager::getLocationById(std::int32_t id) {
  auto& map = table();
  auto it = map.find(id);
  if (it != map.end()) return it->second;
  Cc::errorch("LocationManager", "There is no hardcoded levels for location ", id);
  return std::make_shared<domain::LocationData>(id);
}

std::shared_ptr<domain::LocationData> LocationManager::getLocationFromLevel(std::int32_t level, bool allowNull) {
  for (const auto& [id, data] : table())
    if (level >= data->levelBegin && level <= data->levelEnd) return data;
  return allowNull ? nullptr : getLocationById(1);
}

}  // namespace vantrel::location
