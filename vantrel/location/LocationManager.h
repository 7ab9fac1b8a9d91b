#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Value.h"

namespace vantrel::domain {
class LocationData;
}

namespace vantrel::location {

// The locations of the map for the whole run. So far the level lookups the
// level files need; the game configuration fills the table.
class LocationManager {
 public:
  using LocationList = std::vector<std::shared_ptr<domain::LocationData>>;

  LocationManager() = delete;

  // Replaces the table; a later record with an id already listed replaces
  // the earlier one.
  static void setLocations(const LocationList& locations);
  // An id without record is logged and answers a new record of that id with
  // an empty level range.
  static std::shared_ptr<domain::LocationData> getLocationById(std::int32_t id);
  // The location whose range holds the level; when none does, null with
  // allowNull, else location 1.
  static std::shared_ptr<domain::LocationData> getLocationFromLevel(std::int32_t level, bool allowNull = false);
  // Replaces the table with one record per map of the array, then sorts
  // the existing locations into the main and bonus lists by id.
  static void parseLocations(const foundation::Value& locations);
  // The table holds the id and the location exists in this build.
  static bool isLocationExist(std::int32_t id);
  // The highest existing main location; null when there is none.
  static std::shared_ptr<domain::LocationData> getLastExistingLocation();
  static const LocationList& mainLocations();
  static const LocationList& bonusLocations();
};

}  // namespace vantrel::location
