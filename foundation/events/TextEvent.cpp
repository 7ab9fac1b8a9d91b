/*
 * Keeps a text beside the usual event data and passes both through the constructor again in
 * clone(), so a copy has the same text.
 */
#include "foundation/events/TextEvent.h"

namespace foundation::events {

TextEvent::TextEvent(std::string type, bool bubbles, bool cancelable, std::string text_)
    : Event(std::move(type), bubbles, cancelable), text(std::move(text_)) {}

std::shared_ptr<Event> TextEvent::clone() const {
  return std::make_shared<TextEvent>(_type, _bubbles, _cancelable, text);
}

std::string TextEvent::toString() const { return "[TextEvent " + baseFields() + " text=" + text + "]"; }

}  // namespace foundation::events
