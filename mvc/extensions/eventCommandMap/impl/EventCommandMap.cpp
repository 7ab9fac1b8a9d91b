/*
 * Hands out mappers and unmappers for event types, each working on the mapping list of one
 * EventCommandTrigger. map and unmap both go through mapperFor, which takes the trigger from the
 * trigger map and makes it on first use. The triggers share this map's injector, dispatcher,
 * logger and list of mapping processors.
 */
#include "mvc/extensions/eventCommandMap/impl/EventCommandMap.h"

#include <algorithm>

#include "foundation/errors/ArgumentError.h"
#include "foundation/errors/IllegalOperationError.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "mvc/extensions/commandCenter/impl/CommandMapper.h"
#include "mvc/extensions/commandCenter/impl/CommandMappingList.h"
#include "mvc/extensions/commandCenter/impl/CommandTriggerMap.h"
#include "mvc/extensions/eventCommandMap/impl/EventCommandTrigger.h"
#include "mvc/framework/api/IContext.h"
#include "mvc/framework/impl/MvcInjector.h"

namespace mvc::extensions::eventCommandMap::impl {

INJECT_INTERFACE(api::IEventCommandMap, "mvc.extensions.eventCommandMap.api.IEventCommandMap", nullptr);
// The types in the description stand in the same order as the constructor's parameters and the
// .ctor arguments; change all three together.
INJECT_EXTERNAL_CLASS(
    EventCommandMap, "mvc.extensions.eventCommandMap.impl.EventCommandMap", nullptr,
    R"({"ctor":[{"optional":false,"type":"mvc.framework.api.IContext"},{"optional":false,"type":"foundation.events.IEventDispatcher"}]})")
    .ctor<std::shared_ptr<framework::api::IContext>, std::shared_ptr<foundation::events::IEventDispatcher>>();

EventCommandMap::EventCommandMap(const std::shared_ptr<framework::api::IContext>& context,
                                 std::shared_ptr<foundation::events::IEventDispatcher> dispatcher)
    : _mappingProcessors(std::make_shared<std::vector<MappingProcessor>>()), _dispatcher(std::move(dispatcher)) {
  // Tested before the first use of the context below.
  if (!context) throw foundation::errors::ArgumentError("EventCommandMap needs a context");
  _injector = context->injector().get();
  // A weak handle beside the raw pointer: it tells whether the injector still exists without
  // keeping it alive, which would close an ownership cycle through this map.
  _injectorAlive = std::static_pointer_cast<foundation::Object>(
      std::static_pointer_cast<inject::Injector>(context->injector()));
  _logger = context->getLogger(this);
  _triggerMap = std::make_unique<commandCenter::impl::CommandTriggerMap>(
      [](const std::string& type, const inject::reflection::ClassInfo* eventClass) {
        // For type "start" the key is "startnull" without an event class, and
        // "startgame.StartEvent" with a class of that name.
        return type + (eventClass ? eventClass->name() : std::string("null"));
      },
      [this](const std::string& type, const inject::reflection::ClassInfo* eventClass) {
        // Tested before _injector is dereferenced below. It guards new triggers only; a key that
        // already has one never reaches this factory.
        if (_injectorAlive.expired())
          throw foundation::errors::IllegalOperationError("The context of this command map is gone");
        // Every trigger gets the same processor vector, not a copy of it.
        return std::make_shared<EventCommandTrigger>(*_injector, _dispatcher, type, eventClass, _mappingProcessors,
                                                     _logger);
      });
}

// Defined here because CommandTriggerMap is an incomplete type in the header and unique_ptr needs
// the full type to delete it.
EventCommandMap::~EventCommandMap() = default;

std::shared_ptr<commandCenter::dsl::ICommandMapper> EventCommandMap::mapperFor(
    const std::string& type, const inject::reflection::ClassInfo* eventClass) {
  // The cast holds because the factory above makes nothing but EventCommandTriggers.
  auto trigger = std::static_pointer_cast<EventCommandTrigger>(_triggerMap->getTrigger(type, eventClass));
  return std::make_shared<commandCenter::impl::CommandMapper>(trigger->mappings());
}

std::shared_ptr<commandCenter::dsl::ICommandMapper> EventCommandMap::map(
    const std::string& type, const inject::reflection::ClassInfo* eventClass) {
  return mapperFor(type, eventClass);
}

std::shared_ptr<commandCenter::dsl::ICommandUnmapper> EventCommandMap::unmap(
    const std::string& type, const inject::reflection::ClassInfo* eventClass) {
  // One CommandMapper class serves both interfaces: cast down to it, then converted to
  // ICommandUnmapper on return. Unmapping a type that was never mapped also creates its trigger,
  // with an empty list.
  return std::static_pointer_cast<commandCenter::impl::CommandMapper>(mapperFor(type, eventClass));
}

EventCommandMap& EventCommandMap::addMappingProcessor(const MappingProcessor& handler) {
  // A handler equal to one already in the list is ignored, so adding it twice stores it once.
  if (std::find(_mappingProcessors->begin(), _mappingProcessors->end(), handler) == _mappingProcessors->end())
    _mappingProcessors->push_back(handler);
  return *this;
}

}  // namespace mvc::extensions::eventCommandMap::impl
