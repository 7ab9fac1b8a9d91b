#pragma once
#include <string>
#include <vector>

#include "inject/typedescriptions/MethodInjectionPoint.h"

namespace inject::typedescriptions {

// A method point run in ascending `order`.
class OrderedInjectionPoint : public MethodInjectionPoint {
 public:
  OrderedInjectionPoint(std::string methodName, std::vector<std::string> parameterMappingIds, int requiredParameters,
                        int order);

  int order;
};

}  // namespace inject::typedescriptions
