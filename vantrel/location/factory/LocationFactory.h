#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::domain {
class LocationData;
}
namespace vantrel::loader {
class AssetsLibrary;
}
// Declaring vantrel::lumen hides the display list's ::lumen from code inside
// namespace vantrel; the using-directive lets `lumen::display::...` there
// still find it.
namespace lumen {}
namespace vantrel::lumen {
using namespace ::lumen;
namespace location {
class ILocation;
}
}  // namespace vantrel::lumen
namespace vantrel::social {
class PostingTranslation;
}

namespace vantrel::location {
class LevelsManager;
class LocationConfiguration;
class LocationPartData;
}  // namespace vantrel::location

namespace vantrel::location::factory {

// Knows how locations map onto resources: which locations are shown
// together (a group), where a group's graphics lie, how the view is made,
// the titles and pictures of a location, and the locks on a group's
// graphics. One for the run; a title binds its own subclass.
class LocationFactory : public foundation::Object {
 public:
  using LocationPtr = std::shared_ptr<domain::LocationData>;
  using LocationGroup = std::vector<LocationPtr>;
  using ConfigurationPtr = std::shared_ptr<LocationConfiguration>;
  using LocationView = std::shared_ptr<lumen::location::ILocation>;

  LocationFactory();
  ~LocationFactory() override;

  // The view of the group, built from its graphics library (registered
  // under the configuration's lumenPath), then handed to noAnimationsHandler.
  virtual LocationView createLocation(const LocationGroup& group, LevelsManager* levelsManager);
  // A new location view of these four (defined with the view).
  virtual LocationView createLocationObject(const std::shared_ptr<loader::AssetsLibrary>& library,
                                            const ConfigurationPtr& configuration, const LocationGroup& group,
                                            LevelsManager* levelsManager);
  // The group's graphics bundle when it still has to be loaded, else null.
  virtual std::shared_ptr<LocationPartData> getLocationZipInfo(const LocationGroup& group);
  // Null: the base has no back-transition graphics.
  virtual std::shared_ptr<LocationPartData> getBackTransitionsLocationsZipInfo(const LocationGroup& group);
  // Text "location<n>" of the domain "title".
  virtual std::string getLocationTitle(std::int32_t id);
  // The post text key "title_location<n>", no parameters.
  virtual std::shared_ptr<social::PostingTranslation> getLocationTitlePosting(std::int32_t id);
  // Text "location<n>" of the domain "complete".
  virtual std::string getLocationCompleteTitle(std::int32_t id);
  // The base shows every location alone.
  virtual LocationGroup getLocationGroupForLocationId(std::int32_t id);
  // Made once per group (keyed by its first id) and cached for the run.
  virtual ConfigurationPtr getLocationsConfig(const LocationGroup& group);
  // Fills the configuration's resource list; the base throws "Override me".
  virtual void addLocationResources(const LocationGroup& group, const ConfigurationPtr& configuration,
                                    const foundation::Value& speakConfig);
  // "location" + id.
  virtual std::string getLocationId(std::int32_t id);
  // A hook run on every new view; nothing in the base.
  virtual void noAnimationsHandler(const LocationView& location);
  // The group's ids joined with "_"; empty for an empty group.
  virtual std::string getLocationLockKey(const LocationGroup& group);
  virtual void lockLocationAssets(const LocationGroup& group);
  // The unlock of the last lock destroys the group's graphics library; an
  // unlock without a lock is logged and changes nothing.
  virtual void unlockLocationAssets(const LocationGroup& group);
  // None in the base.
  virtual std::optional<std::string> getLocationIconPath(const domain::LocationData& location);
  // The picture posted when the location is completed.
  virtual std::string getLocationCompletePath(const domain::LocationData& location);
  virtual std::int32_t getFirstOfGroup(std::int32_t id);

  static std::string getLocationStoryAvatarPath(const std::string& avatarId);

  // The lock count of a key (tests, the debug console).
  std::int32_t lockCount(const std::string& key) const;

 protected:
  std::map<std::string, ConfigurationPtr> _configuration;
  std::optional<std::map<std::string, std::int32_t>> _lockData;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::location::factory
