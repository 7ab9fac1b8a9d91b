#pragma once
#include <memory>
#include <string>

#include "foundation/events/Event.h"

namespace tween::events {

// Event names of the tween engine; nothing dispatches it (the engine reports
// through the callbacks of its settings).
class TweenEvent : public foundation::events::Event {
 public:
  static constexpr float VERSION = 1;
  static constexpr const char* START = "start";
  static constexpr const char* UPDATE = "change";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* REVERSE_COMPLETE = "reverseComplete";
  static constexpr const char* REPEAT = "repeat";

  explicit TweenEvent(std::string type, bool bubbles = false, bool cancelable = false)
      : Event(std::move(type), bubbles, cancelable) {}
  std::shared_ptr<foundation::events::Event> clone() const override {
    return std::make_shared<TweenEvent>(type(), bubbles(), cancelable());
  }
};

}  // namespace tween::events
