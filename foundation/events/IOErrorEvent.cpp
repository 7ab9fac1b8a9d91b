/*
 * Passes everything to ErrorEvent and differs from it in the class it clones to and the name it
 * prints.
 */
#include "foundation/events/IOErrorEvent.h"

namespace foundation::events {

IOErrorEvent::IOErrorEvent(std::string type, bool bubbles, bool cancelable, std::string text, int id)
    : ErrorEvent(std::move(type), bubbles, cancelable, std::move(text), id) {}

std::shared_ptr<Event> IOErrorEvent::clone() const {
  return std::make_shared<IOErrorEvent>(_type, _bubbles, _cancelable, text, errorID);
}

// The closing bracket comes from errorFields.
std::string IOErrorEvent::toString() const { return "[IOErrorEvent " + errorFields(); }

}  // namespace foundation::events
