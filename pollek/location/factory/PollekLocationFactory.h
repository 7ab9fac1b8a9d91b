#pragma once
#include "vantrel/location/factory/LocationFactory.h"

namespace pollek::location::factory {

// The title's factory of locations: every location alone, no resources
// beyond its bundle, views of the title's own kind.
class PollekLocationFactory : public vantrel::location::factory::LocationFactory {
 public:
  LocationView createLocationObject(const std::shared_ptr<vantrel::loader::AssetsLibrary>& library,
                                    const ConfigurationPtr& configuration, const LocationGroup& group,
                                    vantrel::location::LevelsManager* levelsManager) override;
  void addLocationResources(const LocationGroup& group, const ConfigurationPtr& configuration,
                            const foundation::Value& speakConfig) override;

 private:
  INJECT_DECLARE();
};

}  // namespace pollek::location::factory
