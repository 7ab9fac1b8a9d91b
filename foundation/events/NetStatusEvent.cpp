/*
 * Builds a status event from its type alone; info is filled in afterwards, as clone() does.
 */
#include "foundation/events/NetStatusEvent.h"

namespace foundation::events {

NetStatusEvent::NetStatusEvent(std::string type) : Event(std::move(type)) {}

std::shared_ptr<Event> NetStatusEvent::clone() const {
  auto copy = std::make_shared<NetStatusEvent>(_type);
  copy->info = info;
  return copy;
}

}  // namespace foundation::events
