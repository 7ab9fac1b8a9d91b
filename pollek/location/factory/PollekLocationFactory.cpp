#include "pollek/location/factory/PollekLocationFactory.h"

#include "inject/reflection/ClassBuilder.h"
#include "pollek/location/PollekLocation.h"

namespace pollek::location::factory {

PollekLocationFactory::LocationView PollekLocationFactory::createLocationObject(
    const std::shared_ptr<vantrel::loader::AssetsLibrary>& library, const ConfigurationPtr& configuration,
    const LocationGroup& group, vantrel::location::LevelsManager* levelsManager) {
  auto view = std::make_shared<PollekLocation>(library, configuration, group, levelsManager);
  view->init();
  return view;
}

void PollekLocationFactory::addLocationResources(const LocationGroup&, const ConfigurationPtr&, const foundation::Value&) {}

INJECT_CLASS(PollekLocationFactory, "com.tramlo.pollek.location.factory.PollekLocationFactory",
             "com.tramlo.vantrel.location.factory.LocationFactory", nullptr)
    .ctor<>();

}  // namespace pollek::location::factory
