/*
 * Overrides creation to pass an empty argument list straight to CallProxy, so neither the injector
 * nor the inherited gathering takes part.
 */
#include "inject/typedescriptions/NoParamsConstructorInjectionPoint.h"

#include "inject/utils/CallProxy.h"

namespace inject::typedescriptions {

NoParamsConstructorInjectionPoint::NoParamsConstructorInjectionPoint() : ConstructorInjectionPoint({}, 0, nullptr) {}

foundation::ObjectPtr NoParamsConstructorInjectionPoint::createInstance(ClassRef type, Injector&) {
  return utils::CallProxy::createInstance(type, {});
}

}  // namespace inject::typedescriptions
