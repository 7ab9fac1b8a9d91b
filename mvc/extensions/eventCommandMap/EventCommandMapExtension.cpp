/*
 * Registers the extension with the reflection system, default constructor included, and binds the
 * command map's interface to its implementation in the context's injector.
 */
#include "mvc/extensions/eventCommandMap/EventCommandMapExtension.h"

#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "mvc/extensions/eventCommandMap/api/IEventCommandMap.h"
#include "mvc/extensions/eventCommandMap/impl/EventCommandMap.h"
#include "mvc/framework/api/IContext.h"
#include "mvc/framework/impl/MvcInjector.h"

namespace mvc::extensions::eventCommandMap {

INJECT_EXTERNAL_CLASS(EventCommandMapExtension, "mvc.extensions.eventCommandMap.EventCommandMapExtension", nullptr,
                      nullptr)
    .ctor<>();

void EventCommandMapExtension::extend(framework::api::IContext& context) {
  // Only the mapping is made here; the dispatcher is not touched, so extend() itself does not need
  // one to be mapped yet.
  context.injector()
      ->map(inject::reflection::classOf<api::IEventCommandMap>())
      .toSingleton(inject::reflection::classOf<impl::EventCommandMap>());
}

}  // namespace mvc::extensions::eventCommandMap
