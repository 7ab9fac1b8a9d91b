/*
 * Runs command mappings in a child injector, so that what is mapped for one command stays out of
 * the injector it was given. For each mapping the payload is mapped first, then the guards decide,
 * the command is created and the hooks are applied. These temporary mappings are removed again
 * before the command's method is called, and also when a step throws.
 */
#include "mvc/extensions/commandCenter/impl/CommandExecutor.h"

#include "foundation/events/Event.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassRegistry.h"
#include "mvc/extensions/commandCenter/api/CommandPayload.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"
#include "mvc/framework/impl/ApplyHooks.h"
#include "mvc/framework/impl/GuardsApprove.h"
#include "mvc/framework/impl/MvcInjector.h"

namespace mvc::extensions::commandCenter::impl {

using framework::impl::ApplyHooks;
using framework::impl::GuardsApprove;

CommandExecutor::CommandExecutor(framework::api::IInjector& injector, RemoveMapping removeMapping,
                                 HandleResult handleResult)
    : _injector(injector.createChild()),
      _removeMapping(std::move(removeMapping)),
      _handleResult(std::move(handleResult)) {
  // The weak pointer can be taken only if the injector is an Object owned by a shared_ptr.
  // Otherwise _parentOwned stays false and the expiry test in executeCommand is skipped.
  if (auto* object = dynamic_cast<foundation::Object*>(&injector)) {
    _parent = object->weak_from_this();
    _parentOwned = !_parent.expired();
  }
}

CommandExecutor::~CommandExecutor() = default;

void CommandExecutor::executeCommands(const std::vector<api::CommandMappingPtr>& mappings,
                                      const api::CommandPayload* payload) {
  // Runs in list order with the same payload for each mapping. An exception from one command
  // leaves the rest unrun.
  for (const auto& m : mappings) executeCommand(m, payload);
}

void CommandExecutor::executeCommand(const api::CommandMappingPtr& mapping, const api::CommandPayload* payload) {
  // Checked for every command, so if one command releases the parent injector, the rest of the
  // list does nothing.
  if (_parentOwned && _parent.expired()) return;
  // Decided once and kept, so that mapping and unmapping agree even if the mapping's setting
  // changes in between.
  const bool injectPayload = payload && payload->hasPayload() && mapping->payloadInjectionEnabled();
  if (injectPayload) mapPayload(*payload);

  foundation::ObjectPtr command;
  try {
    if (mapping->guards().empty() || GuardsApprove::call(mapping->guards(), _injector.get())) {
      // A fire-once mapping leaves before its command is created and run, so a command that sets
      // off the same trigger again does not find it. When the guards refuse, it stays mapped for a
      // later attempt.
      if (mapping->fireOnce() && _removeMapping) _removeMapping(mapping);
      command = _injector->getOrCreateNewInstance(mapping->commandClass()).asObject();
      if (!mapping->hooks().empty()) {
        // Lets the hooks have this very command instance injected. The mapping is removed straight
        // after, so later commands do not receive it.
        _injector->map(mapping->commandClass()).toValue(foundation::Value(command));
        ApplyHooks::call(mapping->hooks(), _injector.get());
        _injector->unmap(mapping->commandClass());
      }
    }
  } catch (...) {
    // The payload must not stay mapped for later commands; the event it
    // holds may be gone by then.
    if (injectPayload) unmapPayload(*payload);
    // Still mapped only if a hook threw between map and unmap above. The test avoids unmapping a
    // class that was never mapped.
    if (_injector->hasDirectMapping(mapping->commandClass())) _injector->unmap(mapping->commandClass());
    throw;
  }
  if (injectPayload) unmapPayload(*payload);

  // The command is null when the guards refused.
  if (!command || mapping->executeMethod().empty()) return;
  // An ICommand is called directly. Other method names, and classes with an "execute" method that
  // are not ICommands, are called by name through the registry.
  if (mapping->executeMethod() == "execute") {
    if (auto typed = dynamic_cast<api::ICommand*>(command.get())) {
      typed->execute();
      return;
    }
  }
  inject::reflection::ClassRegistry::instance().callMethod(*command, mapping->executeMethod());
}

// Both lists must be present and of equal length, which hasPayload has established.
void CommandExecutor::mapPayload(const api::CommandPayload& payload) {
  const auto& values = *payload.values();
  const auto& classes = *payload.classes();
  // The index is tested before it is lowered, so three classes give 2, 1, 0 and the unsigned
  // counter ends the loop without wrapping into the body.
  for (std::size_t i = classes.size(); i-- > 0;) {
    const foundation::Value& v = values[i];
    const bool isEvent = v.isObject() && dynamic_cast<foundation::events::Event*>(v.asObject().get());
    _injector->map(classes[i]).toValue(isEvent ? v : foundation::Value());
  }
}

void CommandExecutor::unmapPayload(const api::CommandPayload& payload) {
  const auto& classes = *payload.classes();
  // A class listed twice is already unmapped at its second turn, and the test skips it.
  for (std::size_t i = classes.size(); i-- > 0;)
    if (_injector->hasDirectMapping(classes[i])) _injector->unmap(classes[i]);
}

}  // namespace mvc::extensions::commandCenter::impl
