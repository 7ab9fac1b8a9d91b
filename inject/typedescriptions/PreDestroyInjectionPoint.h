#pragma once
#include "inject/typedescriptions/OrderedInjectionPoint.h"

namespace inject::typedescriptions {

// Runs when the injector destroys the object.
class PreDestroyInjectionPoint : public OrderedInjectionPoint {
 public:
  using OrderedInjectionPoint::OrderedInjectionPoint;
};

}  // namespace inject::typedescriptions
