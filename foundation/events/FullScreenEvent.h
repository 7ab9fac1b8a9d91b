/*
 * Declares the event that tells listeners about full-screen changes through two plain flags.
 */
#pragma once
#include "foundation/events/Event.h"

namespace foundation::events {

class FullScreenEvent : public Event {
 public:
  static constexpr const char* FULL_SCREEN = "fullScreen";
  static constexpr const char* FULL_SCREEN_INTERACTIVE_ACCEPTED = "fullScreenInteractiveAccepted";

  explicit FullScreenEvent(std::string type, bool bubbles = false, bool cancelable = false, bool fullScreen = false,
                           bool interactive = false);
  std::shared_ptr<Event> clone() const override;
  std::string toString() const override;

  // Set by the constructor alone and independent of the type string: either constant may come with
  // either value.
  bool fullScreen;
  bool interactive;
};

}  // namespace foundation::events
