#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/Value.h"

namespace vantrel::domain {
class LocationData;
}

namespace vantrel::location {

// The location records of the run: record by id, the location of a level,
// the main and bonus locations in ascending id, the last existing location
// and the player's stars per location. Static members only.
class LocationManager {
 public:
  using LocationList = std::vector<std::shared_ptr<domain::LocationData>>;
  using LocationTable = std::map<std::int32_t, std::shared_ptr<domain::LocationData>>;

  // The id offset of bonus locations.
  static constexpr std::int32_t MAX_LINEAR_LOCATIONS = 1000;
  // Levels numbered above it are bonus levels.
  static constexpr std::int32_t MAX_LINEAR_LEVELS = 100000;

  LocationManager() = delete;

  // Builds the table from the "locations" list of the game configuration: a
  // later entry of an id replaces the earlier one, an entry that is not a map
  // is logged and stored as the empty record (id 0). Anything but a list
  // empties the table and leaves the sorted lists as they were.
  static void parseLocations(const foundation::Value& locations);
  // Replaces the table with ready records (tools and tests), then sorts.
  static void setLocations(const LocationList& locations);

  // Never null: an id without record is logged and answers a new empty
  // record (id 0, levels 0 to 0, not existing), which is not stored.
  static std::shared_ptr<domain::LocationData> getLocationById(std::int32_t id);
  // The record whose range holds the level (existing or not, main or bonus);
  // when none does, null with allowNull, else location 1.
  static std::shared_ptr<domain::LocationData> getLocationFromLevel(std::int32_t level, bool allowNull = false);
  // `exist` of the id's record; an id without record is logged and false.
  static bool isLocationExist(std::int32_t id);
  static bool isBonusLocation(std::int32_t id);

  static const LocationTable& getAllLocationData();
  // The existing main and bonus locations, by ascending id.
  static const LocationList& sortLocation();
  static const LocationList& sortBonusLocation();
  // Older names of the two lists.
  static const LocationList& mainLocations() { return sortLocation(); }
  static const LocationList& bonusLocations() { return sortBonusLocation(); }

  // The highest existing main location; null when there is none.
  static std::shared_ptr<domain::LocationData> getLastExistingLocation();
  // The stars of the current player's levels of the location.
  static std::int32_t getCurrentStarsByLocation(const domain::LocationData& location);

 private:
  static void sortingLocation();
};

}  // namespace vantrel::location
