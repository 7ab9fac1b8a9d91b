/*
 * Carries an object and the class it was made for to listeners, which choose the stage they want
 * by the event's type string. The event holds the instance through an ObjectPtr rather than a raw
 * pointer, unlike the mapping in MappingEvent.
 */
#pragma once
#include <memory>
#include <string>

#include "foundation/events/Event.h"
#include "inject/reflection/ClassInfo.h"

namespace inject::events {

// Reports the creation and injection of an object by an injector.
class InjectionEvent : public foundation::events::Event {
 public:
  static constexpr const char* POST_INSTANTIATE = "postInstantiate";
  static constexpr const char* PRE_CONSTRUCT = "preConstruct";
  static constexpr const char* POST_CONSTRUCT = "postConstruct";

  InjectionEvent(std::string type, foundation::ObjectPtr instance, ClassRef instanceType);
  ~InjectionEvent() override;
  std::shared_ptr<foundation::events::Event> clone() const override;

  foundation::ObjectPtr instance;
  ClassRef instanceType;
};

}  // namespace inject::events
