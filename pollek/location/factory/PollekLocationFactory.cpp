/*
 * Decides which locations are shown together and which files they need. An id is first widened to
 * its group, the group's ids are joined into a key, and that key names the bundle and caches the
 * finished configuration. The configuration and group then go into createLocationObject, which
 * builds the screen. Records with location 0 are filtered out along the way, so they never reach a
 * path.
 */
#include "pollek/location/factory/PollekLocationFactory.h"

#include <cmath>

#include "inject/reflection/ClassBuilder.h"
#include "pollek/location/PollekLocation.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SpeakData.h"
#include "vantrel/location/LocationConfiguration.h"
#include "vantrel/location/LocationManager.h"

namespace pollek::location::factory {

using vantrel::location::LocationManager;

namespace {

// The empty record that stands for an id without location data.
bool missing(const PollekLocationFactory::LocationPtr& record) { return !record || record->location == 0; }

}  // namespace

PollekLocationFactory::LocationView PollekLocationFactory::createLocationObject(
    const std::shared_ptr<vantrel::loader::AssetsLibrary>& library, const ConfigurationPtr& configuration,
    const LocationGroup& group, vantrel::location::LevelsManager* levelsManager) {
  auto view = std::make_shared<PollekLocation>(library, configuration, group, levelsManager);
  // init is a separate step, run once the shared pointer already owns the view.
  view->init();
  return view;
}

std::int32_t PollekLocationFactory::getFirstOfGroup(std::int32_t id) {
  // Maps 1 to 3 onto 1, 4 to 6 onto 4, and so on: for id 5, 4 / 3 is cut to 1, and 1 * 3 + 1 gives
  // 4.
  return static_cast<std::int32_t>(std::trunc((static_cast<double>(id) - 1) / 3)) * 3 + 1;
}

PollekLocationFactory::LocationGroup PollekLocationFactory::getLocationGroupForLocationId(std::int32_t id) {
  auto record = LocationManager::getLocationById(id);
  // A bonus location stands alone and is never joined with its neighbours by number.
  if (record->isBonus()) return {record};
  // Starts from the record's own number rather than the argument. An ordinary record with location
  // 0 leads to the first group, since -1 / 3 is cut to 0.
  const std::int32_t first = getFirstOfGroup(record->location);
  LocationGroup group;
  // Ids past the last location are left out: their empty records would ask
  // for a location 0 (its level pack, its bundle).
  for (std::int32_t id = first; id < first + 3; ++id)
    if (auto member = LocationManager::getLocationById(id); !missing(member)) group.push_back(std::move(member));
  return group;
}

std::string PollekLocationFactory::groupKey(const LocationGroup& group) {
  std::string key;
  for (const auto& record : group) {
    if (missing(record)) continue;
    // Testing the key instead of the index keeps a skipped first record from leaving a leading
    // "_". Locations 4, 5 and 6 give "4_5_6".
    if (!key.empty()) key += "_";
    key += std::to_string(record->location);
  }
  return key;
}

PollekLocationFactory::ConfigurationPtr PollekLocationFactory::getLocationsConfig(const LocationGroup& group) {
  const std::string key = groupKey(group);
  // The same object is handed out for a key every time, so its resource list is filled only once,
  // and a change made by one caller is seen by the others.
  if (const auto it = _configuration.find(key); it != _configuration.end()) return it->second;
  auto configuration = std::make_shared<vantrel::location::LocationConfiguration>();
  // For the key "4_5_6" this is "lumenLocations/location4_5_6/location4_5_6.zip".
  configuration->lumenPath = "lumenLocations/location" + key + "/location" + key + ".zip";
  std::shared_ptr<vantrel::domain::SpeakConfig> speak;
  // Read only when a key is first built; a configuration cached without speech data stays without
  // dish pictures.
  if (auto* config = vantrel::domain::M3Repository::getInstance()->gameConfig()) speak = config->speakConfig();
  addLocationResources(group, configuration, foundation::Value(speak));
  _configuration[key] = configuration;
  return configuration;
}

void PollekLocationFactory::addLocationResources(const LocationGroup& group, const ConfigurationPtr& configuration,
                                                 const foundation::Value& speakConfig) {
  if (!configuration) return;
  const auto speak = speakConfig.as<vantrel::domain::SpeakConfig>();
  // Entries are appended and earlier ones kept, so calling this twice on one configuration lists
  // its files twice.
  auto& out = configuration->locationResources;
  for (const auto& record : group) {
    if (missing(record)) continue;
    const std::string id = std::to_string(record->location);
    // The optional is dereferenced untested because getLocationIconPath here returns a path for
    // any record; an override must do so too.
    out.push_back(*getLocationIconPath(*record));
    out.push_back(getLocationStoryAvatarPath(id));
    out.push_back(getLocationCompletePath(*record));
    out.push_back("locations_zip/location_" + id + ".zip");
    if (!speak) continue;
    for (const auto& data : speak->listData) {
      // The speech after the tenth level (location 0) comes with location 1.
      if (!data || !(data->location == record->location || (data->location == 0 && record->location == 1))) continue;
      for (const auto& dish : data->dishs) out.push_back("locations/dishs/dish_" + dish + ".png");
    }
  }
}

std::optional<std::string> PollekLocationFactory::getLocationIconPath(const vantrel::domain::LocationData& location) {
  return "locations/locationPosters/location_icon_" + std::to_string(location.location) + ".png";
}

std::string PollekLocationFactory::getLocationCompletePath(const vantrel::domain::LocationData& location) {
  return "locations/locationComplete/location_complete_" + std::to_string(location.location) + ".jpg";
}

INJECT_CLASS(PollekLocationFactory, "com.tramlo.pollek.location.factory.PollekLocationFactory",
             "com.tramlo.vantrel.location.factory.LocationFactory", nullptr)
    .ctor<>();

}  // namespace pollek::location::factory
