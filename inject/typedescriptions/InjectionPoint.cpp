/*
 * Supplies the default injection step, which leaves the target untouched until a derived point
 * overrides it.
 */
#include "inject/typedescriptions/InjectionPoint.h"

namespace inject::typedescriptions {

InjectionPoint::InjectionPoint() = default;
InjectionPoint::~InjectionPoint() = default;

void InjectionPoint::applyInjection(foundation::Object&, ClassRef, Injector&) {}

}  // namespace inject::typedescriptions
