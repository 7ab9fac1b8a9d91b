/*
 * Walks from the locations on the map to the ones that follow, collects their resource
 * configurations without repeats, and queues the files the device lacks on a loader of its own.
 * Each library id passes through processResource, which decides whether it is queued. The location
 * factory has to be set before the first check, otherwise checkSilentDownload does nothing. When
 * the loader reports completion its items are removed, and the same loader serves the next check.
 */
#include "vantrel/location/LocationDownloader.h"

#include <algorithm>
#include <vector>

#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/loader/CoreResourceLoader.h"
#include "vantrel/loader/VersionsFactory.h"
#include "vantrel/loader/nativeLoaders/INativeLoader.h"
#include "vantrel/loader/nativeLoaders/ResourceLoadParams.h"
#include "vantrel/location/LocationConfiguration.h"

namespace vantrel::location {

using foundation::events::Event;
using foundation::events::EventListener;

// The loader is started while its queue is still empty; libraries are added later by
// processResource. The versions factory belongs to ApplicationConfig and is only pointed to.
LocationDownloader::LocationDownloader()
    : _loader(std::make_unique<loader::CoreResourceLoader>(LOADER_NAME)),
      _versionFactory(&ApplicationConfig::getInstance()->versionsFactory()) {
  _loader->addEventListener(Event::COMPLETE, EventListener(this, &LocationDownloader::onAllCompelte));
  _loader->start();
}

// The listener refers to this object, so it is removed while _loader still exists: the destructor
// body runs before the members are destroyed.
LocationDownloader::~LocationDownloader() {
  _loader->removeEventListener(Event::COMPLETE, EventListener(this, &LocationDownloader::onAllCompelte));
}

void LocationDownloader::checkSilentDownload(const LocationGroup& group) {
  if (!ApplicationConfig::isMobile() || !_locationFactory) return;
  // Each bundle is looked at once, however many offsets reach it.
  std::vector<factory::LocationFactory::ConfigurationPtr> configurations;
  const auto add = [&](const LocationGroup& of) {
    const auto configuration = _locationFactory->getLocationsConfig(of);
    // Configurations are compared by pointer, which works because the factory makes each one once
    // per run.
    if (configuration && std::find(configurations.begin(), configurations.end(), configuration) == configurations.end())
      configurations.push_back(configuration);
  };
  for (const auto& location : group) {
    if (!location) continue;
    // Offset 0 is the location itself and the bound is inclusive: location 5 leads to the groups
    // of 5, 6 and 7.
    for (int offset = 0; offset <= LOCATIONS_TO_CHECK; ++offset) {
      const LocationGroup next = _locationFactory->getLocationGroupForLocationId(location->location + offset);
      add(next);
      for (const auto& member : next)
        if (member && member->numBonusLocation() != 0)
          add(_locationFactory->getLocationGroupForLocationId(member->numBonusLocation()));
    }
  }
  for (const auto& configuration : configurations) checkAndDownloadLocation(*configuration);
}

void LocationDownloader::checkAndDownloadLocation(const LocationConfiguration& configuration) {
  if (processResource(configuration.lumenPath))
    Cc::logch("LocationDownloader", "Downloading location " + configuration.lumenPath + " in background");
  for (const std::string& id : configuration.locationResources)
    if (processResource(id)) Cc::logch("LocationDownloader", "Downloading location's resource " + id + " in background");
}

std::shared_ptr<loader::nativeLoaders::ResourceLoadParams> LocationDownloader::createParams(const std::string& libId) {
  auto params = std::make_shared<loader::nativeLoaders::ResourceLoadParams>();
  // No decoder: the file is only fetched and stored in the cache.
  params->libId = libId;
  params->autoRemoveItemFromLoader = true;
  params->ignoreErrors = true;
  return params;
}

bool LocationDownloader::processResource(const std::string& libId) {
  // The order matters: an empty id means no resource, and a file absent from the version list is
  // dropped before the local and embedded loaders are asked.
  if (libId.empty() || !resourceExists(libId) || !needDownLoad(libId)) return false;
  _loader->addLibWithParams(libId, createParams(libId));
  return true;
}

void LocationDownloader::onAllCompelte(Event&) { _loader->removeAll(); }

bool LocationDownloader::resourceExists(const std::string& libId) {
  return _versionFactory && _versionFactory->hasStaticFile(libId);
}

bool LocationDownloader::needDownLoad(const std::string& libId) {
  // Either place is enough to skip the download; the embedded files are asked only when the
  // device's cache lacks the library.
  if (_loader->localLoader()->hasLib(libId)) return false;
  return !_loader->embedLoader()->hasLib(libId);
}

INJECT_CLASS(LocationDownloader, "com.tramlo.vantrel.location.LocationDownloader", "foundation.events.EventDispatcher",
             R"({"vars":[{"name":"_locationFactory","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.location.factory.LocationFactory"}]})")
    .ctor<>()
    .field("_locationFactory", &LocationDownloader::_locationFactory);

}  // namespace vantrel::location
