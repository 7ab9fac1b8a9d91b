/*
 * Holds detained values in a map and dispatches an event when one enters or leaves; a repeated
 * detain or an unknown release sends nothing.
 */
#include "mvc/framework/impl/Pin.h"

#include "foundation/events/IEventDispatcher.h"
#include "mvc/framework/api/PinEvent.h"

namespace mvc::framework::impl {

Pin::Pin(foundation::events::IEventDispatcher* dispatcher) : _dispatcher(dispatcher) {}

void Pin::detain(const foundation::Value& instance) {
  std::string key = instance.toString();
  if (_instances.count(key)) return;
  // Stored before the event goes out, so a listener that detains the same instance again returns
  // early.
  _instances.emplace(std::move(key), instance);
  api::PinEvent event(api::PinEvent::DETAIN, instance);
  _dispatcher->dispatchEvent(event);
}

void Pin::release(const foundation::Value& instance) {
  auto it = _instances.find(instance.toString());
  if (it == _instances.end()) return;
  _instances.erase(it);
  api::PinEvent event(api::PinEvent::RELEASE, instance);
  _dispatcher->dispatchEvent(event);
}

void Pin::releaseAll() {
  // Takes the first entry afresh each time, because release erases it and listeners may change the
  // map.
  while (!_instances.empty()) {
    foundation::Value instance = _instances.begin()->second;
    release(instance);
  }
}

}  // namespace mvc::framework::impl
