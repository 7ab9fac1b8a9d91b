#include "mvc/framework/impl/SyncLifecycleListener.h"

#include <memory>

#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"

namespace mvc::framework::impl {

using foundation::events::Event;
using foundation::events::EventListener;

SyncLifecycleListener::SyncLifecycleListener(bool once, api::Handler handler)
    : _once(once), _handler(std::move(handler)) {}

EventListener SyncLifecycleListener::create(bool once, api::Handler handler) {
  auto self = std::make_shared<SyncLifecycleListener>(once, std::move(handler));
  return EventListener::keyed(self.get(), 0, [self](Event& event) {
    // Removing a once wrapper frees this closure; keep the wrapper alive on
    // the stack until the handler has returned.
    auto keep = self;
    keep->handle(event);
  });
}

void SyncLifecycleListener::handle(Event& event) {
  if (_once) {
    // A context is a dispatcher twice over (as EventDispatcher and as
    // IContext), so ask for the concrete class first.
    foundation::events::IEventDispatcher* dispatcher =
        dynamic_cast<foundation::events::EventDispatcher*>(event.target());
    if (!dispatcher) dispatcher = dynamic_cast<foundation::events::IEventDispatcher*>(event.target());
    if (dispatcher) dispatcher->removeEventListener(event.type(), EventListener::keyed(this, 0, [](Event&) {}));
  }
  if (_handler) _handler();
}

}  // namespace mvc::framework::impl
