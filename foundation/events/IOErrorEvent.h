/*
 * Adds an I/O failure type on top of ErrorEvent, bubbling and not cancelable by default, with its
 * own clone() and toString() overrides.
 */
#pragma once
#include "foundation/events/ErrorEvent.h"

namespace foundation::events {

class IOErrorEvent : public ErrorEvent {
 public:
  static constexpr const char* IO_ERROR = "ioError";

  explicit IOErrorEvent(std::string type, bool bubbles = true, bool cancelable = false, std::string text = "",
                        int id = 0);
  std::shared_ptr<Event> clone() const override;
  std::string toString() const override;
};

}  // namespace foundation::events
