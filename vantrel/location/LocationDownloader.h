#pragma once
#include <memory>
#include <string>

#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/location/factory/LocationFactory.h"

namespace vantrel::loader {
class CoreResourceLoader;
class VersionsFactory;
namespace nativeLoaders {
class ResourceLoadParams;
}
}  // namespace vantrel::loader

namespace vantrel::location {

// Fetches the graphics bundles of the next locations into the device's
// resource cache while the player is on the map, so the next map opens
// without waiting. Failures are ignored: the map loads a bundle itself when
// it needs one. One for the run (its loader's name is unique).
class LocationDownloader : public foundation::events::EventDispatcher {
 public:
  using LocationGroup = factory::LocationFactory::LocationGroup;

  // How many following location ids are looked at beyond each of the group.
  static constexpr int LOCATIONS_TO_CHECK = 2;
  static constexpr const char* LOADER_NAME = "LocationLoader";

  LocationDownloader();
  ~LocationDownloader() override;

  // Starts the downloads for a map showing the group; mobile builds only.
  virtual void checkSilentDownload(const LocationGroup& group);
  virtual void checkAndDownloadLocation(const LocationConfiguration& configuration);
  virtual std::shared_ptr<loader::nativeLoaders::ResourceLoadParams> createParams(const std::string& libId);
  // True when a download of the library was queued.
  virtual bool processResource(const std::string& libId);
  virtual void onAllCompelte(foundation::events::Event& event);
  // The version list names the file.
  virtual bool resourceExists(const std::string& libId);
  // Neither in the device's cache nor built into the application.
  virtual bool needDownLoad(const std::string& libId);

  loader::CoreResourceLoader& loader() const { return *_loader; }
  void setLocationFactory(std::shared_ptr<factory::LocationFactory> factory) { _locationFactory = std::move(factory); }

 protected:
  std::shared_ptr<factory::LocationFactory> _locationFactory;
  std::unique_ptr<loader::CoreResourceLoader> _loader;
  loader::VersionsFactory* _versionFactory = nullptr;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::location
