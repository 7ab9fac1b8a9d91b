/*
 * Builds and copies mapping events. A clone repeats the raw mapping pointer, so it is valid no
 * longer than the original's and the mapping itself is not duplicated.
 */
#include "inject/events/MappingEvent.h"

namespace inject::events {

MappingEvent::MappingEvent(std::string type, ClassRef mappedType_, std::string mappedName_,
                           mapping::InjectionMapping* mapping_)
    : foundation::events::Event(std::move(type)),
      mappedType(mappedType_),
      mappedName(std::move(mappedName_)),
      mapping(mapping_) {}

MappingEvent::~MappingEvent() = default;

std::shared_ptr<foundation::events::Event> MappingEvent::clone() const {
  return std::make_shared<MappingEvent>(type(), mappedType, mappedName, mapping);
}

}  // namespace inject::events
