#pragma once
#include "vantrel/location/factory/LocationFactory.h"

namespace vantrel::domain {
class SpeakConfig;
}

namespace pollek::location::factory {

// The title's factory of locations: three consecutive ordinary locations
// share one bundle and one scrolling screen, a bonus location has its own;
// each location brings its icon, story avatar, completion picture, level
// pack and the dish pictures of its speech.
class PollekLocationFactory : public vantrel::location::factory::LocationFactory {
 public:
  LocationView createLocationObject(const std::shared_ptr<vantrel::loader::AssetsLibrary>& library,
                                    const ConfigurationPtr& configuration, const LocationGroup& group,
                                    vantrel::location::LevelsManager* levelsManager) override;
  LocationGroup getLocationGroupForLocationId(std::int32_t id) override;
  ConfigurationPtr getLocationsConfig(const LocationGroup& group) override;
  // speakConfig holds a SpeakConfig object (none: no dish pictures).
  void addLocationResources(const LocationGroup& group, const ConfigurationPtr& configuration,
                            const foundation::Value& speakConfig) override;
  std::optional<std::string> getLocationIconPath(const vantrel::domain::LocationData& location) override;
  std::string getLocationCompletePath(const vantrel::domain::LocationData& location) override;
  std::int32_t getFirstOfGroup(std::int32_t id) override;

  // The ids of the group joined by "_"; ids without location data are left
  // out, so no bundle of a location 0 is ever asked for.
  static std::string groupKey(const LocationGroup& group);

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::location::factory
