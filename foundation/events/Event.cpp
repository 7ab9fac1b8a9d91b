/*
 * Builds events in the AT_TARGET phase, copies them and writes them as text.
 */
#include "foundation/events/Event.h"

#include "foundation/events/EventPhase.h"

namespace foundation::events {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : _bubbles(bubbles), _cancelable(cancelable), _eventPhase(EventPhase::AT_TARGET), _type(std::move(type)) {}

Event::~Event() = default;

// A subclass has to override this, or its clone would be a plain Event that lacks the subclass's
// fields.
std::shared_ptr<Event> Event::clone() const { return std::make_shared<Event>(_type, _bubbles, _cancelable); }

std::string Event::baseFields() const {
  return "type=" + _type + " bubbles=" + (_bubbles ? "true" : "false") +
         " cancelable=" + (_cancelable ? "true" : "false");
}

std::string Event::toString() const { return "[Event " + baseFields() + "]"; }

}  // namespace foundation::events
