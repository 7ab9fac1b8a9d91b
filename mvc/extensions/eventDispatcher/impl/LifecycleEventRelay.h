#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/events/IEventDispatcher.h"

namespace mvc::extensions::eventDispatcher::impl {

class EventRelay;

// Relays a context's lifecycle events onto another dispatcher.
class LifecycleEventRelay {
 public:
  // The relayed types, in this order.
  static const std::shared_ptr<std::vector<std::string>>& TYPES();

  LifecycleEventRelay(foundation::events::IEventDispatcher* source,
                      foundation::events::IEventDispatcher* destination);
  ~LifecycleEventRelay();

  void destroy();

 private:
  std::unique_ptr<EventRelay> _relay;
};

}  // namespace mvc::extensions::eventDispatcher::impl
