#include "foundation/events/EventDispatcher.h"

#include <algorithm>

#include "foundation/errors/ArgumentError.h"
#include "foundation/events/ErrorEvent.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventPhase.h"
#include "foundation/events/IOErrorEvent.h"
#include "foundation/events/Listener.h"
#include "foundation/events/ListenerSorter.h"

namespace foundation::events {

EventDispatcher::EventDispatcher(Object* target) : _target(target ? target : this) {}

EventDispatcher::~EventDispatcher() = default;

ListenerSorter& EventDispatcher::SORTER() {
  static ListenerSorter sorter;
  return sorter;
}

void EventDispatcher::addEventListener(const std::string& type, const EventListener& listener, bool useCapture,
                                       int priority, bool /*useWeakReference*/) {
  if (!_eventMap) _eventMap = std::make_unique<std::unordered_map<std::string, ListenerList>>();
  ListenerList& list = (*_eventMap)[type];
  for (const auto& l : list)
    if (l->Is(listener, useCapture)) return;
  list.push_back(std::make_shared<Listener>(listener, useCapture, priority));
  if (priority != 0) _needPrioritySorting = true;
  if (_needPrioritySorting) {
    // The sorter is a total order (ids are unique), so any correct sort
    // gives the same list.
    auto& sorter = SORTER();
    std::sort(list.begin(), list.end(),
              [&sorter](const std::shared_ptr<Listener>& a, const std::shared_ptr<Listener>& b) {
                return sorter.compare(a, b) < 0;
              });
  }
}

void EventDispatcher::DispatchCompleteEvent() {
  Event e(Event::COMPLETE);
  dispatchEvent(e);
}

void EventDispatcher::DispatchErrorEvent(const std::string& text) {
  ErrorEvent e(ErrorEvent::ERROR, false, false, text, 0);
  dispatchEvent(e);
}

void EventDispatcher::DispatchIOErrorEvent() {
  IOErrorEvent e(IOErrorEvent::IO_ERROR);
  dispatchEvent(e);
}

bool EventDispatcher::dispatchEvent(Event& event) {
  if (!_eventMap) return false;
  if (!event.target()) event.target(_target);
  if (!event.currentTarget()) event.currentTarget(_target);
  auto it = _eventMap->find(event.type());
  if (it == _eventMap->end()) return false;
  if (it->second.empty()) return true;
  // Walk a copy: registrations made during the walk are not called, removed
  // ones have their callback cleared and are skipped.
  const bool capturing = event.eventPhase() == EventPhase::CAPTURING_PHASE;
  ListenerList copy = it->second;
  for (const auto& l : copy) {
    if (!l->mListner) continue;
    if (l->mUseCapture != capturing) continue;
    l->dispatchEvent(event);
    if (event.cancelNowFlag) return true;
  }
  return true;
}

bool EventDispatcher::dispatchEvent(const std::shared_ptr<Event>& event) {
  if (!event) throw errors::ArgumentError("dispatchEvent needs an event");
  return dispatchEvent(*event);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  if (!_eventMap) return false;
  auto it = _eventMap->find(type);
  return it != _eventMap->end() && !it->second.empty();
}

void EventDispatcher::removeEventListener(const std::string& type, const EventListener& listener, bool useCapture) {
  if (!_eventMap) return;
  auto it = _eventMap->find(type);
  if (it == _eventMap->end()) return;
  auto& list = it->second;
  for (auto l = list.begin(); l != list.end(); ++l) {
    if ((*l)->Is(listener, useCapture)) {
      (*l)->mListner = nullptr;
      list.erase(l);
      return;
    }
  }
}

std::string EventDispatcher::toString() const { return "[object " + className(); }

bool EventDispatcher::willTrigger(const std::string& type) const {
  return _eventMap && _eventMap->find(type) != _eventMap->end();
}

}  // namespace foundation::events
