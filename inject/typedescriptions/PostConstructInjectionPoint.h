#pragma once
#include "inject/typedescriptions/OrderedInjectionPoint.h"

namespace inject::typedescriptions {

// Runs after every field and injected method of the object.
class PostConstructInjectionPoint : public OrderedInjectionPoint {
 public:
  using OrderedInjectionPoint::OrderedInjectionPoint;
};

}  // namespace inject::typedescriptions
