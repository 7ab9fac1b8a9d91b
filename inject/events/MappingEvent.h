/*
 * Tells listeners on an injector which type and name a mapping concerns and, where there is one,
 * gives them the mapping itself. InjectionMapping dispatches the override and change events.
 */
#pragma once
#include <memory>
#include <string>

#include "foundation/events/Event.h"
#include "inject/reflection/ClassInfo.h"

namespace inject::mapping {
class InjectionMapping;
}

namespace inject::events {

// Reports the creation, change and removal of mappings.
class MappingEvent : public foundation::events::Event {
 public:
  static constexpr const char* PRE_MAPPING_CREATE = "preMappingCreate";
  static constexpr const char* POST_MAPPING_CREATE = "postMappingCreate";
  // Sent while the old provider entry is still in place; its POST counterpart follows once the new
  // entry is set.
  static constexpr const char* PRE_MAPPING_CHANGE = "preMappingChange";
  static constexpr const char* POST_MAPPING_CHANGE = "postMappingChange";
  static constexpr const char* POST_MAPPING_REMOVE = "postMappingRemove";
  // Sent by InjectionMapping::toProvider before the pre-change event, when a provider chosen
  // earlier is being replaced.
  static constexpr const char* MAPPING_OVERRIDE = "mappingOverride";

  MappingEvent(std::string type, ClassRef mappedType, std::string mappedName, mapping::InjectionMapping* mapping);
  ~MappingEvent() override;
  std::shared_ptr<foundation::events::Event> clone() const override;

  ClassRef mappedType;
  std::string mappedName;
  // The mapping concerned; none for creation requests and removals.
  mapping::InjectionMapping* mapping;
};

}  // namespace inject::events
