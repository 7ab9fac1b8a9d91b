/*
 * Sets the contract for registering listeners by type string and sending them events.
 */
#pragma once
#include <string>

#include "foundation/Callback.h"

namespace foundation::events {

class Event;
using EventListener = Callback<void(Event&)>;

class IEventDispatcher {
 public:
  virtual ~IEventDispatcher() = default;
  virtual void addEventListener(const std::string& type, const EventListener& listener, bool useCapture = false,
                                int priority = 0, bool useWeakReference = false) = 0;
  // EventDispatcher answers true for a type once registered, even if no listener is left to call.
  virtual bool dispatchEvent(Event& event) = 0;
  virtual bool hasEventListener(const std::string& type) const = 0;
  virtual void removeEventListener(const std::string& type, const EventListener& listener,
                                   bool useCapture = false) = 0;
  // In EventDispatcher this stays true after the last listener is removed, whereas
  // hasEventListener turns false.
  virtual bool willTrigger(const std::string& type) const = 0;
};

}  // namespace foundation::events
