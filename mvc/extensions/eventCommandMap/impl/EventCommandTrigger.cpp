/*
 * Turns dispatched events into command runs. activate and deactivate add and remove eventHandler
 * on the dispatcher, and _listening keeps the two balanced. For each event, eventHandler filters
 * by class, wraps the event in a payload and passes it to the executor with the current mappings.
 * The list is given this trigger, and the executor gets a callback that removes a mapping from the
 * list.
 */
#include "mvc/extensions/eventCommandMap/impl/EventCommandTrigger.h"

#include "foundation/events/Event.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassRegistry.h"
#include "mvc/extensions/commandCenter/api/CommandPayload.h"
#include "mvc/extensions/commandCenter/impl/CommandExecutor.h"
#include "mvc/extensions/commandCenter/impl/CommandMappingList.h"
#include "mvc/framework/impl/ReferenceProvider.h"

namespace mvc::extensions::eventCommandMap::impl {

using foundation::events::Event;
using foundation::events::EventListener;
using inject::reflection::ClassRegistry;


// The executor's callback uses _mappings through this, so the list is declared, and therefore
// built, before the executor and destroyed after it.
EventCommandTrigger::EventCommandTrigger(framework::api::IInjector& injector,
                                         std::shared_ptr<foundation::events::IEventDispatcher> dispatcher,
                                         std::string type, const inject::reflection::ClassInfo* eventClass,
                                         ProcessorList processors, std::shared_ptr<framework::api::ILogger> logger)
    : _dispatcher(std::move(dispatcher)),
      _type(std::move(type)),
      _eventClass(eventClass),
      _mappings(std::make_shared<commandCenter::impl::CommandMappingList>(this, std::move(processors),
                                                                          std::move(logger))),
      _executor(std::make_unique<commandCenter::impl::CommandExecutor>(
          injector, [this](const commandCenter::api::CommandMappingPtr& m) { _mappings->removeMapping(m); })) {}

EventCommandTrigger::~EventCommandTrigger() { deactivate(); }

void EventCommandTrigger::activate() {
  // Repeated calls register the listener once; without a dispatcher the trigger stays idle.
  if (!_dispatcher || _listening) return;
  _listening = true;
  _dispatcher->addEventListener(_type, EventListener(this, &EventCommandTrigger::eventHandler));
}

void EventCommandTrigger::deactivate() {
  if (!_dispatcher || !_listening) return;
  _listening = false;
  // This is a new EventListener, not the one that was added, so removal depends on listeners with
  // the same object and method comparing equal.
  _dispatcher->removeEventListener(_type, EventListener(this, &EventCommandTrigger::eventHandler));
}

std::string EventCommandTrigger::toString() const {
  return (_eventClass ? _eventClass->toString() : std::string("null")) + " with selector '" + _type + "'";
}

void EventCommandTrigger::eventHandler(Event& event) {
  // A command may drop the last owner of this trigger (a level ending).
  auto keep = weak_from_this().lock();
  // Looked up once, at the first event handled by any trigger.
  static const inject::reflection::ClassInfo* const eventBase = inject::reflection::classOf<Event>();
  // Events of classes nobody registered are injectable as plain events.
  const inject::reflection::ClassInfo* own = ClassRegistry::instance().classOf(event);
  if (!own) own = eventBase;
  const inject::reflection::ClassInfo* payloadClass = nullptr;
  // The match is exact. With no event class set, a registered StartEvent is passed on as
  // StartEvent; with Event set, it is passed on as Event; with some other class set, it is
  // ignored, even if that class is a base of StartEvent.
  if (!_eventClass || own == _eventClass)
    payloadClass = own;
  else if (_eventClass == eventBase)
    payloadClass = eventBase;
  else
    return;
  // The payload refers to the event rather than owning a copy, so it is valid only during this
  // call.
  commandCenter::api::CommandPayload payload({{framework::impl::ReferenceProvider::referenceTo(&event)}},
                                             {{payloadClass}});
  _executor->executeCommands(_mappings->getList(), &payload);
}

}  // namespace mvc::extensions::eventCommandMap::impl
