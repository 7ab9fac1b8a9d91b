/*
 * Maps a group of locations to its graphics bundle, view, texts and pictures, and counts the locks
 * held on those graphics. Everything about graphics starts from the group's configuration, which
 * getLocationsConfig makes on first use; its lumenPath is both the address of the bundle and the
 * name under which AssetManager is asked for the library. The bundle from getLocationZipInfo
 * should be loaded before createLocation, which passes on whatever library it finds, null
 * included. The last unlock looks the library up the same way and destroys it.
 */
#include "vantrel/location/factory/LocationFactory.h"

#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/location/LocationConfiguration.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/location/LocationPartData.h"
#include "vantrel/resources/T.h"
#include "vantrel/social/PostingTranslation.h"

namespace vantrel::location::factory {

LocationFactory::LocationFactory() = default;
LocationFactory::~LocationFactory() = default;

LocationFactory::LocationView LocationFactory::createLocation(const LocationGroup& group,
                                                              LevelsManager* levelsManager) {
  const ConfigurationPtr configuration = getLocationsConfig(group);
  const auto library = loader::AssetManager::getByName(configuration->lumenPath);
  LocationView view = createLocationObject(library, configuration, group, levelsManager);
  // The hook gets a view that is already set up, since the base createLocationObject runs init
  // before it returns.
  noAnimationsHandler(view);
  return view;
}

std::shared_ptr<LocationPartData> LocationFactory::getLocationZipInfo(const LocationGroup& group) {
  const ConfigurationPtr configuration = getLocationsConfig(group);
  if (!configuration || loader::AssetManager::getByName(configuration->lumenPath)) return nullptr;
  // The path is given twice, as library id and as address. createLocation and unlockLocationAssets
  // look the library up by this same string, so the id must stay equal to lumenPath.
  return std::make_shared<LocationPartData>(configuration->lumenPath, configuration->lumenPath,
                                            LocationPartData::ZIP);
}

std::shared_ptr<LocationPartData> LocationFactory::getBackTransitionsLocationsZipInfo(const LocationGroup&) {
  return nullptr;
}

std::string LocationFactory::getLocationTitle(std::int32_t id) {
  return resources::T::domainText("title", getLocationId(id));
}

std::shared_ptr<social::PostingTranslation> LocationFactory::getLocationTitlePosting(std::int32_t id) {
  return std::make_shared<social::PostingTranslation>("title_" + getLocationId(id));
}

std::string LocationFactory::getLocationCompleteTitle(std::int32_t id) {
  return resources::T::domainText("complete", getLocationId(id));
}

LocationFactory::LocationGroup LocationFactory::getLocationGroupForLocationId(std::int32_t id) {
  // getLocationById never answers null, so the group holds exactly one record; an unknown id gives
  // the empty record and so the key "0".
  return {LocationManager::getLocationById(id)};
}

LocationFactory::ConfigurationPtr LocationFactory::getLocationsConfig(const LocationGroup& group) {
  // An empty group has no first id; it shares the empty record's key.
  const std::string key = std::to_string(group.empty() || !group.front() ? 0 : group.front()->location);
  // Only the first id makes the key, so groups that begin with the same location share one
  // configuration.
  if (const auto it = _configuration.find(key); it != _configuration.end()) return it->second;
  auto configuration = std::make_shared<LocationConfiguration>();
  // For a first id of 12 this gives "lumenLocations/location12/location12.zip".
  configuration->lumenPath = "lumenLocations/location" + key + "/location" + key + ".zip";
  // The base addLocationResources throws, so createLocation, getLocationZipInfo and the last
  // unlock work only in a subclass that overrides it.
  addLocationResources(group, configuration, foundation::Value());
  // Cached only once complete: a subclass that throws leaves nothing half made.
  _configuration[key] = configuration;
  return configuration;
}

void LocationFactory::addLocationResources(const LocationGroup&, const ConfigurationPtr&, const foundation::Value&) {
  throw foundation::errors::Error("Override me");
}

std::string LocationFactory::getLocationId(std::int32_t id) { return "location" + std::to_string(id); }

void LocationFactory::noAnimationsHandler(const LocationView&) {}

std::string LocationFactory::getLocationLockKey(const LocationGroup& group) {
  // "_" between ids: without it 1+23 and 12+3 would share a key.
  std::string key;
  // Order counts: 3 then 4 gives "3_4", 4 then 3 gives "4_3", so lock and unlock must be given the
  // same group in the same order.
  for (const auto& location : group) {
    if (!key.empty()) key += "_";
    key += std::to_string(location ? location->location : 0);
  }
  return key;
}

void LocationFactory::lockLocationAssets(const LocationGroup& group) {
  if (!_lockData) _lockData.emplace();
  // A new key starts at 0, so its first lock makes it 1.
  ++(*_lockData)[getLocationLockKey(group)];
}

void LocationFactory::unlockLocationAssets(const LocationGroup& group) {
  const std::string key = getLocationLockKey(group);
  // An unlock without a lock would destroy graphics another view may show.
  if (lockCount(key) <= 0) {
    Cc::warnch("LocationFactory", "Unlock of location group " + key + " without a lock ignored");
    return;
  }
  // With two locks the first unlock leaves 1 and returns, the second leaves 0 and goes on to the
  // library. The key stays in the map with 0, which lockCount reports just like a key never
  // locked.
  if (--(*_lockData)[key] > 0) return;
  const ConfigurationPtr configuration = getLocationsConfig(group);
  // A lock does not load anything, so the library may be absent here.
  if (const auto library = loader::AssetManager::getByName(configuration->lumenPath)) library->destroy();
}

std::optional<std::string> LocationFactory::getLocationIconPath(const domain::LocationData&) { return std::nullopt; }

std::string LocationFactory::getLocationCompletePath(const domain::LocationData& location) {
  return "misc/posts/locations/location_" + std::to_string(location.location) + ".jpg";
}

std::int32_t LocationFactory::getFirstOfGroup(std::int32_t id) { return id; }

std::string LocationFactory::getLocationStoryAvatarPath(const std::string& avatarId) {
  return "locations/avatar/round_avatar_" + avatarId + ".png";
}

// Uses find rather than operator[], so asking about an unknown key adds no entry.
std::int32_t LocationFactory::lockCount(const std::string& key) const {
  if (!_lockData) return 0;
  const auto it = _lockData->find(key);
  return it == _lockData->end() ? 0 : it->second;
}

INJECT_CLASS(LocationFactory, "com.tramlo.vantrel.location.factory.LocationFactory", nullptr, nullptr).ctor<>();

}  // namespace vantrel::location::factory
