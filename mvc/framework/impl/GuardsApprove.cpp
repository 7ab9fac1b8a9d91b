/*
 * Asks the guards in order and stops at the first refusal, so later guards are neither created nor
 * called; an empty list approves.
 */
#include "mvc/framework/impl/GuardsApprove.h"

#include "foundation/errors/ArgumentError.h"
#include "inject/reflection/ClassRegistry.h"
#include "mvc/framework/api/IGuard.h"
#include "mvc/framework/api/IInjector.h"
#include "mvc/framework/impl/ClassMatcher.h"
#include "mvc/framework/impl/Closure.h"

namespace mvc::framework::impl {

using inject::reflection::ClassRegistry;

bool GuardsApprove::call(const foundation::ValueArray& guards, api::IInjector* injector) {
  for (const auto& guard : guards) {
    if (auto closure = guard.as<Closure>()) {
      foundation::Value result = closure->call();
      // A result that is neither none nor a bool counts as approval.
      if (result.isNone() || (result.isBool() && !result.asBool())) return false;
      continue;
    }
    foundation::ObjectPtr object;
    // With an injector the class is instantiated through it and needs no mapping; without one it
    // is built with no arguments.
    if (auto type = ClassMatcher::asClass(guard))
      object = injector ? injector->instantiateUnmapped(type) : ClassRegistry::createInstance(type, {});
    else
      object = guard.asObject();
    // Raised only when the loop gets this far, so an earlier refusal hides an unusable entry.
    if (!object) throw foundation::errors::ArgumentError("A guard must be a function, a class or an object");
    foundation::Value result;
    if (auto typed = dynamic_cast<api::IGuard*>(object.get()))
      result = typed->approve();
    else
      result = ClassRegistry::instance().callMethod(*object, "approve");
    if (result.isBool() && !result.asBool()) return false;
  }
  return true;
}

}  // namespace mvc::framework::impl
