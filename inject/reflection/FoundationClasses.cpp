// The foundation library's classes that are injected by type. The foundation
// library cannot register them itself (it sits below the injector), so they
// are registered here, once, for the whole system.
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"

INJECT_INTERFACE(foundation::events::IEventDispatcher, "foundation.events.IEventDispatcher", nullptr);
INJECT_EXTERNAL_CLASS(foundation::events::EventDispatcher, "foundation.events.EventDispatcher", nullptr, nullptr)
    .ctor<>();
// The payload class of events whose own class is not registered.
INJECT_EXTERNAL_CLASS(foundation::events::Event, "foundation.events.Event", nullptr, nullptr);
