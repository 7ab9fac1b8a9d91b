#pragma once
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/Value.h"
#include "foundation/events/EventPhase.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/ThreadKept.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::graphics {

// An event sent often under one name past a string's own room: made once and
// sent again as new (no targets, phase, cancel flags or payload from the last
// time). A dispatch within its own dispatch makes a fresh event.
class KeptGameEvent {
 public:
  explicit KeptGameEvent(const char* type) : _type(type) {}
  KeptGameEvent(KeptGameEvent&&) = default;
  KeptGameEvent& operator=(KeptGameEvent&&) = delete;
  // The event waits for the next holder of its name (a board's controller
  // made again with the next board), so only the thread's first makes it.
  ~KeptGameEvent() {
    if (!_event || _busy) return;
    if (auto* spares = foundation::memory::threadKept<Spares, KeptGameEvent>()) {
      if (spares->size() >= MAX_SPARES) return;
      try {
        spares->push_back(std::move(_event));
      } catch (...) {
        // Out of memory: the event is simply freed.
      }
    }
  }

  void dispatch(foundation::events::IEventDispatcher& ed, foundation::Value data = foundation::Value()) {
    if (_busy) {
      M3GameEvent event(_type, std::move(data));
      ed.dispatchEvent(event);
      return;
    }
    if (!_event) _event = take(_type);
    struct Busy {
      KeptGameEvent& kept;
      ~Busy() {
        kept._busy = false;
        kept._event->data(foundation::Value());
      }
    } busy{*this};
    _busy = true;
    _event->target(nullptr);
    _event->currentTarget(nullptr);
    _event->setPhase(foundation::events::EventPhase::AT_TARGET);
    _event->cancelFlag = _event->cancelNowFlag = false;
    _event->data(std::move(data));
    ed.dispatchEvent(*_event);
  }

 private:
  using Spares = std::vector<std::unique_ptr<M3GameEvent>>;
  static constexpr std::size_t MAX_SPARES = 64;
  // A spare of the name (as it was left after its last dispatch), else a
  // new one.
  static std::unique_ptr<M3GameEvent> take(const char* type) {
    if (auto* spares = foundation::memory::threadKept<Spares, KeptGameEvent>())
      for (auto it = spares->begin(); it != spares->end(); ++it)
        if ((*it)->type() == type) {
          std::unique_ptr<M3GameEvent> event = std::move(*it);
          spares->erase(it);
          return event;
        }
    return std::make_unique<M3GameEvent>(type);
  }

  const char* _type;
  std::unique_ptr<M3GameEvent> _event;
  bool _busy = false;
};

}  // namespace vantrel::graphics
