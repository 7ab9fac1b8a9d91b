/*
 * Provides a context with its event dispatcher and forwards the context's lifecycle events to it.
 * The dispatcher exists from construction and is mapped in extend(), which also registers the two
 * handlers that control the relay. The relay is created before initialization and dropped after
 * destruction.
 */
#include "mvc/extensions/eventDispatcher/EventDispatcherExtension.h"

#include "foundation/events/EventDispatcher.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "mvc/extensions/eventDispatcher/impl/LifecycleEventRelay.h"
#include "mvc/framework/api/IContext.h"
#include "mvc/framework/impl/MvcInjector.h"

namespace mvc::extensions::eventDispatcher {

INJECT_EXTERNAL_CLASS(EventDispatcherExtension, "mvc.extensions.eventDispatcher.EventDispatcherExtension", nullptr,
                      nullptr)
    .ctor<>();

EventDispatcherExtension::EventDispatcherExtension()
    : _eventDispatcher(std::make_shared<foundation::events::EventDispatcher>()) {}

EventDispatcherExtension::~EventDispatcherExtension() = default;

void EventDispatcherExtension::extend(framework::api::IContext& context) {
  // Kept because the relay is built later, in beforeInitializing, with the context as its source.
  _context = &context;
  // Mapped under the interface, so injected classes do not depend on the concrete EventDispatcher.
  context.injector()
      ->map(inject::reflection::classOf<foundation::events::IEventDispatcher>())
      .toValue(foundation::Value(_eventDispatcher));
  context.beforeInitializing(framework::api::Handler(this, &EventDispatcherExtension::beforeInitializing));
  context.afterDestroying(framework::api::Handler(this, &EventDispatcherExtension::afterDestroying));
}

void EventDispatcherExtension::beforeInitializing() {
  _lifecycleRelay = std::make_unique<impl::LifecycleEventRelay>(_context, _eventDispatcher.get());
}

void EventDispatcherExtension::afterDestroying() {
  // There is no relay if the context was never initialized.
  if (!_lifecycleRelay) return;
  _lifecycleRelay->destroy();
  _lifecycleRelay.reset();
}

}  // namespace mvc::extensions::eventDispatcher
