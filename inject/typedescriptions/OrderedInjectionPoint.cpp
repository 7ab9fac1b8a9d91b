/*
 * Adds an order number to a method point; such points are not optional and carry no inject
 * parameters, so their providers receive null for them.
 */
#include "inject/typedescriptions/OrderedInjectionPoint.h"

namespace inject::typedescriptions {

OrderedInjectionPoint::OrderedInjectionPoint(std::string methodName, std::vector<std::string> parameterMappingIds,
                                             int requiredParameters, int order_)
    : MethodInjectionPoint(std::move(methodName), std::move(parameterMappingIds), requiredParameters, false, nullptr),
      order(order_) {}

}  // namespace inject::typedescriptions
