#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Callback.h"
#include "display/events/Event.h"

namespace vantrel::misc {

// One one-shot registration of E: the event type, the listener E added to
// the dispatcher for it and the callbacks waiting for the next event.
// Arg is how the dispatcher hands its listeners the event.
template <class EventT, class Arg = EventT&>
class BasicEventData {
 public:
  using Listener = foundation::Callback<void(Arg)>;
  using Callback = foundation::Callback<void()>;

  BasicEventData(std::string pType, Listener onEvent) : _pType(std::move(pType)), _onEvent(std::move(onEvent)) {}

  const std::string& pType() const { return _pType; }
  const Listener& onEvent() const { return _onEvent; }
  std::size_t callbackCount() const { return _callbacks.size(); }

  // The same callback may be added twice (and is then called twice).
  void addCallback(Callback callback) { _callbacks.push_back(std::move(callback)); }
  // Its first occurrence, when present.
  void removeCallback(const Callback& callback) {
    for (auto it = _callbacks.begin(); it != _callbacks.end(); ++it) {
      if (*it == callback) {
        _callbacks.erase(it);
        return;
      }
    }
  }
  // Calls the callbacks present when the pass starts, in the order they were
  // added; what a callback adds or removes meanwhile changes nothing in it.
  void callAll() {
    if (_callbacks.empty()) return;
    const std::vector<Callback> snapshot = _callbacks;
    for (const Callback& callback : snapshot) callback();
  }
  void removeAll() { _callbacks.clear(); }

 private:
  std::string _pType;
  Listener _onEvent;
  std::vector<Callback> _callbacks;
};

// The display list hands its listeners the event by pointer.
using EventData = BasicEventData<lumen::events::Event, lumen::events::Event*>;

}  // namespace vantrel::misc
