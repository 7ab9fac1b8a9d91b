#pragma once
#include "foundation/events/IEventDispatcher.h"
#include "mvc/framework/api/Handlers.h"

namespace mvc::framework::impl {

// Wraps a when or after handler as an event listener. A once wrapper takes
// itself off the event's target at its first call.
class SyncLifecycleListener {
 public:
  SyncLifecycleListener(bool once, api::Handler handler);

  // The event listener that runs the handler; its identity is this wrapper.
  static foundation::events::EventListener create(bool once, api::Handler handler);

  bool once() const { return _once; }
  const api::Handler& handler() const { return _handler; }

 private:
  void handle(foundation::events::Event& event);

  bool _once;
  api::Handler _handler;
};

}  // namespace mvc::framework::impl
