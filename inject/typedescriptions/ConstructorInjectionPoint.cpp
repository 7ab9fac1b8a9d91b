/*
 * Creates an object by first resolving the constructor's parameters like those of any method
 * point, then passing the values to CallProxy.
 */
#include "inject/typedescriptions/ConstructorInjectionPoint.h"

#include "foundation/errors/Error.h"
#include "inject/reflection/ClassRegistry.h"
#include "inject/utils/CallProxy.h"

namespace inject::typedescriptions {

// "ctor" serves as the method name in missing-mapping messages. The point is not optional, so a
// missing required parameter throws.
ConstructorInjectionPoint::ConstructorInjectionPoint(std::vector<std::string> parameterMappingIds,
                                                     int requiredParameters,
                                                     std::shared_ptr<const InjectParameters> injectParameters_)
    : MethodInjectionPoint("ctor", std::move(parameterMappingIds), requiredParameters, false,
                           std::move(injectParameters_)) {}

foundation::ObjectPtr ConstructorInjectionPoint::createInstance(ClassRef type, Injector& injector) {
  // The class itself stands in as target, since no instance exists yet; `type` must not be null.
  foundation::ValueArray values = gatherParameterValues(*type, type, injector);
  if (values.size() > 10)
    throw foundation::errors::Error("The constructor for " + type->name() + " has too many arguments, maximum is 10");
  return utils::CallProxy::createInstance(type, values);
}

}  // namespace inject::typedescriptions
