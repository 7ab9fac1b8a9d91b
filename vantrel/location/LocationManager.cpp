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
}  // namespace

void LocationManager::setLocations(const LocationList& locations) {
  auto& map = table();
  map.clear();
  for (const auto& data : locations)
    if (data) map[data->location] = data;
}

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
