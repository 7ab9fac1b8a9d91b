#pragma once
#include <memory>

#include "foundation/Object.h"
#include "mvc/framework/api/IExtension.h"

namespace foundation::events {
class EventDispatcher;
}

namespace mvc::extensions::eventDispatcher {

namespace impl {
class LifecycleEventRelay;
}

// Gives a context a shared event dispatcher, mapped as IEventDispatcher, and
// relays the context's lifecycle events onto it from initialization to
// destruction.
class EventDispatcherExtension : public foundation::Object, public framework::api::IExtension {
 public:
  EventDispatcherExtension();
  ~EventDispatcherExtension() override;

  void extend(framework::api::IContext& context) override;

  const std::shared_ptr<foundation::events::EventDispatcher>& eventDispatcher() const { return _eventDispatcher; }

 private:
  void beforeInitializing();
  void afterDestroying();

  framework::api::IContext* _context = nullptr;
  std::shared_ptr<foundation::events::EventDispatcher> _eventDispatcher;
  std::unique_ptr<impl::LifecycleEventRelay> _lifecycleRelay;
};

}  // namespace mvc::extensions::eventDispatcher
