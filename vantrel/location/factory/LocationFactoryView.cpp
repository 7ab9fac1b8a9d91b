/*
 * Builds the concrete location view for the factory and initialises it before anyone else can hold
 * it.
 */
#include "vantrel/location/factory/LocationFactory.h"

#include "vantrel/lumen/location/Location.h"

namespace vantrel::location::factory {

LocationFactory::LocationView LocationFactory::createLocationObject(const std::shared_ptr<loader::AssetsLibrary>& library,
                                                                    const ConfigurationPtr& configuration,
                                                                    const LocationGroup& group,
                                                                    LevelsManager* levelsManager) {
  auto view = std::make_shared<lumen::location::Location>(library, configuration, group, levelsManager);
  // Construction only stores the arguments; without init the view would have no map, labels or
  // chests.
  view->init();
  return view;
}

}  // namespace vantrel::location::factory
