#include "foundation/events/EventDispatcher.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "foundation/errors/ArgumentError.h"
#include "foundation/events/ErrorEvent.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventPhase.h"
#include "foundation/events/IOErrorEvent.h"
#include "foundation/events/Listener.h"
#include "foundation/events/ListenerSorter.h"
#include "foundation/memory/Recycler.h"

namespace foundation::events {

EventDispatcher::EventDispatcher(Object* target) : _target(target ? target : this) {}

EventDispatcher::~EventDispatcher() = default;

const EventDispatcher::Entry* EventDispatcher::sharedBit() {
  static const Entry several;
  return &several;
}

ListenerSorter& EventDispatcher::SORTER() {
  static ListenerSorter sorter;
  return sorter;
}

inline unsigned EventDispatcher::typeBit(const std::string& type) {
  const std::size_t size = type.size();
  if (size == 0) return 0;
  const auto at = [&type](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(type[i])); };
  return (static_cast<unsigned>(size) * 7u + at(0) * 3u + at(size - 1) * 5u + at(size / 2)) & 255u;
}

namespace {
// entryOf's look-up of a type whose bit is set, out of line: most types
// asked have their bit clear. Deduced, as the registry's types are private.
template <class Map, class Entry>
[[gnu::noinline]] const Entry* listenedEntry(const Map& map, const Entry* byBit, const Entry* several,
                                             const std::string& type) {
  // Told by the one type listened to under its bit, else looked up.
  const Entry* entry = byBit;
  if (entry == several) {
    auto it = map.find(type);
    entry = it == map.end() ? nullptr : &*it;
  } else if (entry != nullptr && entry->first != type) {
    entry = nullptr;
  }
  return entry;
}
}  // namespace

// Inline up to the bit: every dispatch and every hasEventListener asks it.
inline const EventDispatcher::Entry* EventDispatcher::entryOf(const std::string& type) const {
  if (!_eventMap) return nullptr;
  const unsigned bit = typeBit(type);
  const Entry* entry = nullptr;
  if ((_typeBits[bit >> 6] >> (bit & 63) & 1) != 0)
    entry = listenedEntry(_eventMap->map, _eventMap->byBit[bit], sharedBit(), type);
#ifdef M3_EVENT_FILTER_CHECK
  {
    auto it = _eventMap->map.find(type);
    if (entry != (it == _eventMap->map.end() ? nullptr : &*it)) {
      std::fprintf(stderr, "events: \"%s\" is told apart by its bit otherwise than the registry\n", type.c_str());
      std::abort();
    }
  }
#endif
  return entry;
}

void EventDispatcher::addEventListener(const std::string& type, const EventListener& listener, bool useCapture,
                                       int priority, bool /*useWeakReference*/) {
  if (!_eventMap) _eventMap = std::make_unique<Types>();
  const unsigned bit = typeBit(type);
  _typeBits[bit >> 6] |= std::uint64_t{1} << (bit & 63);
  const auto [at, added] = _eventMap->map.try_emplace(type);
  if (added) {
    const Entry*& byBit = _eventMap->byBit[bit];
    byBit = byBit == nullptr ? &*at : sharedBit();
  }
  SharedList& shared = at->second;
  if (shared)
    for (const auto& l : *shared)
      if (l->Is(listener, useCapture)) return;
  ListenerList& list = writable(shared);
  list.push_back(memory::makeRecycled<Listener>(listener, useCapture, priority));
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
  const Entry* entry = entryOf(event.type());
  if (entry == nullptr) return false;
  if (!entry->second || entry->second->empty()) return true;
  // The list as it is now: registrations made during the walk are not
  // called (they go to a new list), removed ones have their callback
  // cleared and are skipped. Held, not copied: a dispatch allocates nothing.
  const bool capturing = event.eventPhase() == EventPhase::CAPTURING_PHASE;
  const SharedList walked = entry->second;
  for (const auto& l : *walked) {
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
  // Asked before making what a listener would get (the explosions' views,
  // once a combination): told as a dispatch tells it, most often from the bit.
  const Entry* entry = entryOf(type);
  return entry != nullptr && entry->second && !entry->second->empty();
}

void EventDispatcher::removeEventListener(const std::string& type, const EventListener& listener, bool useCapture) {
  if (!_eventMap) return;
  auto it = _eventMap->map.find(type);
  if (it == _eventMap->map.end() || !it->second) return;
  const ListenerList& current = *it->second;
  for (std::size_t i = 0; i < current.size(); ++i) {
    if (current[i]->Is(listener, useCapture)) {
      current[i]->mListner = nullptr;
      ListenerList& list = writable(it->second);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

// Records and lists come from the recycler: a state that listens while it
// lasts (the level end's play-out, once a board) adds and removes with
// little allocation.
EventDispatcher::ListenerList& EventDispatcher::writable(SharedList& list) {
  if (!list)
    list = memory::makeRecycled<ListenerList>();
  else if (list.use_count() > 1)
    list = memory::makeRecycled<ListenerList>(*list);
  return *list;
}

std::string EventDispatcher::toString() const { return "[object " + className(); }

bool EventDispatcher::willTrigger(const std::string& type) const { return entryOf(type) != nullptr; }

}  // namespace foundation::events
