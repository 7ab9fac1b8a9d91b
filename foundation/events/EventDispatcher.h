#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Object.h"
#include "foundation/memory/Recycler.h"
#include "foundation/events/IEventDispatcher.h"

namespace foundation::events {

class Listener;
class ListenerSorter;

// The flat application event bus: an event reaches the listeners registered
// on this dispatcher for its type, by priority (descending) and then order of
// registration. No bubbling and no capture walk.
class EventDispatcher : public Object, public IEventDispatcher {
 public:
  // Events get `target` as their target; none means the dispatcher itself.
  explicit EventDispatcher(Object* target = nullptr);
  ~EventDispatcher() override;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  void addEventListener(const std::string& type, const EventListener& listener, bool useCapture = false,
                        int priority = 0, bool useWeakReference = false) override;
  virtual void DispatchCompleteEvent();
  virtual void DispatchErrorEvent(const std::string& text);
  virtual void DispatchIOErrorEvent();
  bool dispatchEvent(Event& event) override;
  bool hasEventListener(const std::string& type) const override;
  void removeEventListener(const std::string& type, const EventListener& listener, bool useCapture = false) override;
  virtual std::string toString() const;
  bool willTrigger(const std::string& type) const override;

  // Dispatches a shared event; a null event is a programming error.
  bool dispatchEvent(const std::shared_ptr<Event>& event);

  static ListenerSorter& SORTER();

 private:
  // Recycled storage: a state that listens only while it lasts (the level
  // end's play-out) adds to an empty list and copies a held one.
  using ListenerList = std::vector<std::shared_ptr<Listener>, memory::RecyclingAllocator<std::shared_ptr<Listener>>>;
  // A dispatch walks the list it found, holding it; a change made while one
  // is held goes to a fresh copy, so the walk never sees it.
  using SharedList = std::shared_ptr<ListenerList>;
  // The list of `type` ready to be changed.
  ListenerList& writable(SharedList& list);
  using Registry = std::unordered_map<std::string, SharedList>;
  using Entry = Registry::value_type;
  // The registry with, per type bit, the entry of the one type listened to
  // under it (null for none, sharedBit() for several): a dispatch then
  // compares the type with that entry's instead of hashing it. Entries are
  // never erased, so they stay where they are.
  struct Types {
    Registry map;
    const Entry* byBit[256] = {};
  };
  static const Entry* sharedBit();
  // The registry's entry of `type` (null when never listened to), told
  // from its bit where it can be: most types asked are listened to by no one.
  const Entry* entryOf(const std::string& type) const;
  std::unique_ptr<Types> _eventMap;
  // One bit per type ever listened to (kept after removal, so a clear bit
  // is a sure miss): most dispatches are of types no one listens to, and
  // this spares them hashing the type.
  static unsigned typeBit(const std::string& type);
  std::uint64_t _typeBits[4] = {0, 0, 0, 0};
  Object* _target;
  bool _needPrioritySorting = false;
};

}  // namespace foundation::events
