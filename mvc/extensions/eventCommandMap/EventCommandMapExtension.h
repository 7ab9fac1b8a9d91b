#pragma once
#include "foundation/Object.h"
#include "mvc/framework/api/IExtension.h"

namespace mvc::extensions::eventCommandMap {

// Maps IEventCommandMap to one EventCommandMap per context, made on its first
// request with the IEventDispatcher the injector resolves at that moment.
class EventCommandMapExtension : public foundation::Object, public framework::api::IExtension {
 public:
  void extend(framework::api::IContext& context) override;
};

}  // namespace mvc::extensions::eventCommandMap
