/*
 * Implements a plain event that carries only its type, which is also all that a clone takes over.
 */
#include "vantrel/graphics/ObjectPoolEvent.h"

namespace vantrel::graphics {

ObjectPoolEvent::ObjectPoolEvent(std::string type) : Event(std::move(type)) {}

ObjectPoolEvent::~ObjectPoolEvent() = default;

std::shared_ptr<foundation::events::Event> ObjectPoolEvent::clone() const {
  return std::make_shared<ObjectPoolEvent>(_type);
}

}  // namespace vantrel::graphics
