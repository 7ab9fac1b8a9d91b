/*
 * Builds and copies injection events; a clone has the same type string and refers to the same
 * instance, not to a copy of the object.
 */
#include "inject/events/InjectionEvent.h"

namespace inject::events {

InjectionEvent::InjectionEvent(std::string type, foundation::ObjectPtr instance_, ClassRef instanceType_)
    : foundation::events::Event(std::move(type)), instance(std::move(instance_)), instanceType(instanceType_) {}

InjectionEvent::~InjectionEvent() = default;

std::shared_ptr<foundation::events::Event> InjectionEvent::clone() const {
  return std::make_shared<InjectionEvent>(type(), instance, instanceType);
}

}  // namespace inject::events
