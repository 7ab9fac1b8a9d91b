/*
 * Carries two full-screen flags along with the event and keeps them when it is cloned.
 */
#include "foundation/events/FullScreenEvent.h"

namespace foundation::events {

FullScreenEvent::FullScreenEvent(std::string type, bool bubbles, bool cancelable, bool fullScreen_, bool interactive_)
    : Event(std::move(type), bubbles, cancelable), fullScreen(fullScreen_), interactive(interactive_) {}

std::shared_ptr<Event> FullScreenEvent::clone() const {
  return std::make_shared<FullScreenEvent>(_type, _bubbles, _cancelable, fullScreen, interactive);
}

// Unlike the error events, this leaves out baseFields, so type, bubbles and cancelable do not
// appear in the text.
std::string FullScreenEvent::toString() const {
  return std::string("[FullScreenEvent fullScreen=") + (fullScreen ? "true" : "false") +
         " interactive=" + (interactive ? "true" : "false") + "]";
}

}  // namespace foundation::events
