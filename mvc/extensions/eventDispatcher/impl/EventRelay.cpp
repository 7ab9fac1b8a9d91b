/*
 * Forwards events by listening on the source for each type in a list and dispatching what arrives
 * on the destination. start and stop add and remove the listeners, with _active making repeated
 * calls harmless. The type list is shared with whoever passed it in.
 */
#include "mvc/extensions/eventDispatcher/impl/EventRelay.h"

#include <algorithm>

namespace mvc::extensions::eventDispatcher::impl {

using foundation::events::EventListener;

EventRelay::EventRelay(foundation::events::IEventDispatcher* source,
                       foundation::events::IEventDispatcher* destination, TypeList types)
    : _source(source),
      _destination(destination),
      _types(types ? std::move(types) : std::make_shared<std::vector<std::string>>()) {}

// Stopping uses the source, so an active relay must be destroyed while its source still exists.
EventRelay::~EventRelay() { stop(); }

// Builds an equal listener on each call, which lets removal match what was added without storing
// it.
EventListener EventRelay::listener() { return EventListener(this, &EventRelay::relayEvent); }

EventRelay& EventRelay::start() {
  if (!_active) {
    _active = true;
    for (const auto& type : *_types) _source->addEventListener(type, listener());
  }
  return *this;
}

EventRelay& EventRelay::stop() {
  if (_active) {
    _active = false;
    // Walks the list as it is now, so while the relay is active, change types through addType and
    // removeType; an entry erased directly would keep its listener.
    for (const auto& type : *_types) _source->removeEventListener(type, listener());
  }
  return *this;
}

void EventRelay::addType(const std::string& type) {
  _types->push_back(type);
  // An inactive relay only records the type; start() registers it later.
  if (_active) _source->addEventListener(type, listener());
}

void EventRelay::removeType(const std::string& type) {
  auto it = std::find(_types->begin(), _types->end(), type);
  if (it == _types->end()) return;
  _types->erase(it);
  _source->removeEventListener(type, listener());
}

void EventRelay::relayEvent(foundation::events::Event& event) { _destination->dispatchEvent(event); }

}  // namespace mvc::extensions::eventDispatcher::impl
