/*
 * Binds an EventRelay to the fixed set of lifecycle event types. The constructor starts relaying
 * at once, and destroy() ends it for good, since nothing creates a second relay. Source and
 * destination are passed on as plain pointers and must outlive the relaying.
 */
#include "mvc/extensions/eventDispatcher/impl/LifecycleEventRelay.h"

#include "mvc/extensions/eventDispatcher/impl/EventRelay.h"
#include "mvc/framework/api/LifecycleEvent.h"

namespace mvc::extensions::eventDispatcher::impl {

using framework::api::LifecycleEvent;

const std::shared_ptr<std::vector<std::string>>& LifecycleEventRelay::TYPES() {
  // Built on the first call and shared by all later ones. The pointer is const but the vector is
  // not, so a change made through it would reach every relay created afterwards.
  static const auto types = std::make_shared<std::vector<std::string>>(std::vector<std::string>{
      LifecycleEvent::STATE_CHANGE, LifecycleEvent::PRE_INITIALIZE, LifecycleEvent::INITIALIZE,
      LifecycleEvent::POST_INITIALIZE, LifecycleEvent::PRE_SUSPEND, LifecycleEvent::SUSPEND,
      LifecycleEvent::POST_SUSPEND, LifecycleEvent::PRE_RESUME, LifecycleEvent::RESUME, LifecycleEvent::POST_RESUME,
      LifecycleEvent::PRE_DESTROY, LifecycleEvent::DESTROY, LifecycleEvent::POST_DESTROY});
  return types;
}

LifecycleEventRelay::LifecycleEventRelay(foundation::events::IEventDispatcher* source,
                                         foundation::events::IEventDispatcher* destination)
    // A copy of the list: the relay may add types to its own.
    : _relay(std::make_unique<EventRelay>(source, destination,
                                          std::make_shared<std::vector<std::string>>(*TYPES()))) {
  _relay->start();
}

// Defined where EventRelay is complete, as unique_ptr requires. A relay still running is stopped
// by its own destructor.
LifecycleEventRelay::~LifecycleEventRelay() = default;

void LifecycleEventRelay::destroy() {
  // A second call finds no relay and does nothing.
  if (!_relay) return;
  _relay->stop();
  _relay.reset();
}

}  // namespace mvc::extensions::eventDispatcher::impl
