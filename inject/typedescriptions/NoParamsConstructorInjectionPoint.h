#pragma once
#include "inject/typedescriptions/ConstructorInjectionPoint.h"

namespace inject::typedescriptions {

// Creates instances without arguments and asks the injector for nothing.
class NoParamsConstructorInjectionPoint : public ConstructorInjectionPoint {
 public:
  NoParamsConstructorInjectionPoint();
  foundation::ObjectPtr createInstance(ClassRef type, Injector& injector) override;
};

}  // namespace inject::typedescriptions
