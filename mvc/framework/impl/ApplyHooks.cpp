#include "mvc/framework/impl/ApplyHooks.h"

#include "foundation/errors/ArgumentError.h"
#include "inject/reflection/ClassRegistry.h"
#include "mvc/framework/api/IHook.h"
#include "mvc/framework/api/IInjector.h"
#include "mvc/framework/impl/ClassMatcher.h"
#include "mvc/framework/impl/Closure.h"

namespace mvc::framework::impl {

using inject::reflection::ClassRegistry;

void ApplyHooks::call(const foundation::ValueArray& hooks, api::IInjector* injector) {
  for (const auto& hook : hooks) {
    if (auto closure = hook.as<Closure>()) {
      closure->call();
      continue;
    }
    foundation::ObjectPtr object;
    if (auto type = ClassMatcher::asClass(hook))
      object = injector ? injector->instantiateUnmapped(type) : ClassRegistry::createInstance(type, {});
    else
      object = hook.asObject();
    if (!object) throw foundation::errors::ArgumentError("A hook must be a function, a class or an object");
    if (auto typed = dynamic_cast<api::IHook*>(object.get()))
      typed->hook();
    else
      ClassRegistry::instance().callMethod(*object, "hook");
  }
}

}  // namespace mvc::framework::impl
