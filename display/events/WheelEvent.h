/*
 * An event with a public scroll amount, 0 by default. Unlike the touch event it does not bubble
 * unless asked to.
 */
#pragma once
#include "display/events/Event.h"

namespace lumen::events {

class WheelEvent : public Event {
 public:
  static constexpr const char* SCROLL = "scroll";
  static constexpr const char* SCROLL_ENABLE = "scroll_enable";
  static constexpr const char* SCROLL_DISABLE = "scroll_disable";
  WheelEvent(std::string type, bool bubbles = false, int delta_ = 0) : Event(std::move(type), bubbles), delta(delta_) {}
  int delta;
};

}  // namespace lumen::events
