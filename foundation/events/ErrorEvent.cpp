/*
 * Adds an error number to a text event and carries both through cloning and the text form.
 */
#include "foundation/events/ErrorEvent.h"

namespace foundation::events {

ErrorEvent::ErrorEvent(std::string type, bool bubbles, bool cancelable, std::string text, int id)
    : TextEvent(std::move(type), bubbles, cancelable, std::move(text)), errorID(id) {}

std::shared_ptr<Event> ErrorEvent::clone() const {
  return std::make_shared<ErrorEvent>(_type, _bubbles, _cancelable, text, errorID);
}

std::string ErrorEvent::errorFields() const {
  // Closes the bracket that toString opens: text "x" and id 5 end in " text=x errorID=5]".
  return baseFields() + " text=" + text + " errorID=" + std::to_string(errorID) + "]";
}

std::string ErrorEvent::toString() const { return "[ErrorEvent " + errorFields(); }

}  // namespace foundation::events
