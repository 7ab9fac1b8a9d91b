#pragma once
#include <memory>
#include <utility>

#include "foundation/Value.h"
#include "foundation/events/EventPhase.h"
#include "foundation/events/IEventDispatcher.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::graphics {

// An event sent often under one name past a string's own room: made once and
// sent again as new (no targets, phase, cancel flags or payload from the last
// time). A dispatch within its own dispatch makes a fresh event. The event
// is taken when the holder is made: a holder made with its board takes it
// at the set-up, not at the first move that sends it.
class KeptGameEvent {
 public:
  explicit KeptGameEvent(const char* type) : _type(type), _event(take(type)) {}
  KeptGameEvent(KeptGameEvent&&) = default;
  KeptGameEvent& operator=(KeptGameEvent&&) = delete;
  // The event waits for the next holder of its name (a board's controller
  // made again with the next board), so only the thread's first makes it.
  ~KeptGameEvent() {
    if (_event && !_busy) keep(std::move(_event));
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
  // A waiting event of the name, else a new one.
  static std::unique_ptr<M3GameEvent> take(const char* type);
  // Left as a new one of its name is, to wait for the next holder.
  static void keep(std::unique_ptr<M3GameEvent> event) noexcept;

  const char* _type;
  std::unique_ptr<M3GameEvent> _event;
  bool _busy = false;
};

}  // namespace vantrel::graphics
