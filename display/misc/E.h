#pragma once
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "display/misc/EventData.h"
#include "display/events/EventDispatcher.h"

namespace vantrel::misc {

// One-shot events: callbacks called once, at the next event of a type on a
// dispatcher, then forgotten. One listener (onEvent) per dispatcher and type.
// Written over the dispatcher and event classes: the dispatcher needs
// addEventListener / removeEventListener(type, Callback<void(Arg)>) with Arg
// the event by reference or by pointer, the event type() and currentTarget()
// (the dispatcher as it reports itself).
template <class Dispatcher, class EventT, class Arg = EventT&>
class BasicE {
 public:
  using Data = BasicEventData<EventT, Arg>;
  using Callback = foundation::Callback<void()>;

  static void once(Dispatcher* pDispatcher, const std::string& pType, Callback pCallback) {
    if (!pDispatcher) return;
    Entry& entry = dispatchers()[keyOf(pDispatcher)];
    entry.dispatcher = pDispatcher;
    auto it = entry.types.find(pType);
    if (it == entry.types.end()) {
      it = entry.types.emplace(pType, std::make_unique<Data>(pType, typename Data::Listener(&BasicE::onEvent))).first;
      pDispatcher->addEventListener(pType, it->second->onEvent());
    }
    it->second->addCallback(std::move(pCallback));
  }

  // The registration of the pair, or null.
  static Data* getData(Dispatcher* pDispatcher, const std::string& pType) {
    auto d = dispatchers().find(keyOf(pDispatcher));
    if (d == dispatchers().end()) return nullptr;
    auto t = d->second.types.find(pType);
    return t == d->second.types.end() ? nullptr : t->second.get();
  }

  // The listener: runs the registration of the event's current target and type.
  static void onEvent(Arg pArg) {
    if constexpr (std::is_pointer_v<Arg>) {
      if (!pArg) return;
    }
    EventT& pEvent = eventOf(pArg);
    auto d = dispatchers().find(static_cast<const void*>(pEvent.currentTarget()));
    if (d == dispatchers().end()) return;
    auto t = d->second.types.find(pEvent.type());
    if (t == d->second.types.end()) return;
    // Taken out first: a callback that registers the pair again starts a new
    // registration, which waits for the next event.
    std::unique_ptr<Data> data = std::move(t->second);
    Dispatcher* dispatcher = d->second.dispatcher;
    d->second.types.erase(t);
    dispatcher->removeEventListener(data->pType(), data->onEvent());
    if (d->second.types.empty()) dispatchers().erase(d);
    data->callAll();
  }

  // Removes one callback (the listener goes with the pair's last one) or,
  // without a callback, the whole registration. True when the type was registered.
  static bool unTriggerEvent(Dispatcher* pDispatcher, const std::string& pType, const Callback& pCallback = nullptr) {
    auto d = dispatchers().find(keyOf(pDispatcher));
    if (d == dispatchers().end()) return false;
    auto t = d->second.types.find(pType);
    if (t == d->second.types.end()) return false;
    Data& data = *t->second;
    if (pCallback) data.removeCallback(pCallback);
    if (!pCallback || data.callbackCount() == 0) {
      pDispatcher->removeEventListener(pType, data.onEvent());
      d->second.types.erase(t);
    }
    if (d->second.types.empty()) dispatchers().erase(d);
    return true;
  }

  // Every registration of the dispatcher; no callback is called.
  static void unTrigger(Dispatcher* pDispatcher) {
    auto d = dispatchers().find(keyOf(pDispatcher));
    if (d == dispatchers().end()) return;
    for (auto& [type, data] : d->second.types) {
      pDispatcher->removeEventListener(type, data->onEvent());
      data->removeAll();
    }
    dispatchers().erase(d);
  }

 private:
  static EventT& eventOf(EventT& e) { return e; }
  static EventT& eventOf(EventT* e) { return *e; }

  struct Entry {
    Dispatcher* dispatcher = nullptr;
    std::map<std::string, std::unique_ptr<Data>> types;
  };
  using Target = decltype(std::declval<EventT&>().currentTarget());

  static const void* keyOf(Dispatcher* d) { return static_cast<const void*>(static_cast<Target>(d)); }
  static std::map<const void*, Entry>& dispatchers() {
    static std::map<const void*, Entry> map;
    return map;
  }
};

// On the display list's dispatchers, as the views use it.
using E = BasicE<lumen::events::EventDispatcher, lumen::events::Event, lumen::events::Event*>;

}  // namespace vantrel::misc
