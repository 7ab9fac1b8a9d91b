#pragma once
#include <string>

#include "foundation/events/IEventDispatcher.h"

namespace foundation::events {

// Adds (`on`) or removes `object`'s member `handler` for `type` on `ed`; no
// dispatcher, nothing to do.
template <class T>
void setListening(IEventDispatcher* ed, const std::string& type, bool on, T* object, void (T::*handler)(Event&)) {
  if (!ed) return;
  const EventListener listener(object, handler);
  if (on)
    ed->addEventListener(type, listener);
  else
    ed->removeEventListener(type, listener);
}

}  // namespace foundation::events
