/*
 * Declares an event with a string payload; unlike MouseEvent, it does not bubble unless the caller
 * asks for it.
 */
#pragma once
#include "foundation/events/Event.h"

namespace foundation::events {

class TextEvent : public Event {
 public:
  static constexpr const char* LINK = "link";
  static constexpr const char* TEXT_INPUT = "textInput";

  explicit TextEvent(std::string type, bool bubbles = false, bool cancelable = false, std::string text = "");
  std::shared_ptr<Event> clone() const override;
  std::string toString() const override;

  std::string text;
};

}  // namespace foundation::events
