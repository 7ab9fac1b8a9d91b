/*
 * Declares the creating variant of a method point: it reuses the inherited parameter gathering but
 * is driven through createInstance, which is virtual so that NoParamsConstructorInjectionPoint can
 * leave the gathering out.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "inject/typedescriptions/MethodInjectionPoint.h"

namespace inject::typedescriptions {

// Creates instances with gathered constructor arguments (at most ten).
class ConstructorInjectionPoint : public MethodInjectionPoint {
 public:
  ConstructorInjectionPoint(std::vector<std::string> parameterMappingIds, int requiredParameters,
                            std::shared_ptr<const InjectParameters> injectParameters);
  virtual foundation::ObjectPtr createInstance(ClassRef type, Injector& injector);
};

}  // namespace inject::typedescriptions
