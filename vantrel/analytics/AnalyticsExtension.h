#pragma once
#include "foundation/Object.h"
#include "mvc/framework/api/IExtension.h"

namespace mvc::extensions::eventCommandMap::api {
class IEventCommandMap;
}

namespace vantrel::analytics {

// Maps the application-wide analytics events to their commands. Needs the
// event-to-command map, so it is installed after that extension.
class AnalyticsExtension : public foundation::Object, public mvc::framework::api::IExtension {
 public:
  void extend(mvc::framework::api::IContext& context) override;

 protected:
  virtual void analyticsCommands(mvc::extensions::eventCommandMap::api::IEventCommandMap& map);
};

}  // namespace vantrel::analytics
