/*
 * Turns fluent calls into changes of one mapping list. toCommand creates a mapping, adds it to the
 * list and remembers it; the configuring calls then change that remembered mapping. The list holds
 * the same object, so the changes show there without adding it again.
 */
#include "mvc/extensions/commandCenter/impl/CommandMapper.h"

#include "foundation/errors/IllegalOperationError.h"
#include "mvc/extensions/commandCenter/api/ICommandMappingList.h"
#include "mvc/extensions/commandCenter/impl/CommandMapping.h"

namespace mvc::extensions::commandCenter::impl {

CommandMapper::CommandMapper(std::shared_ptr<api::ICommandMappingList> mappings) : _mappings(std::move(mappings)) {}

CommandMapper::~CommandMapper() = default;

// The mapping enters the list before it is configured. The list's processors therefore see it with
// its default settings, and the with... calls that follow can override what a processor set. A
// second toCommand moves configuration on to the new mapping.
dsl::ICommandConfigurator& CommandMapper::toCommand(const inject::reflection::ClassInfo* commandClass) {
  _mapping = std::make_shared<CommandMapping>(commandClass);
  _mappings->addMapping(_mapping);
  return *this;
}

void CommandMapper::fromCommand(const inject::reflection::ClassInfo* commandClass) {
  _mappings->removeMappingFor(commandClass);
}

void CommandMapper::fromAll() { _mappings->removeAllMappings(); }

namespace {
// Every configuring method passes through here, so calling one before the first toCommand throws
// instead of dereferencing null.
CommandMapping& current(const std::shared_ptr<CommandMapping>& mapping) {
  if (!mapping) throw foundation::errors::IllegalOperationError("No command mapped yet: call toCommand first");
  return *mapping;
}
}  // namespace

CommandMapper& CommandMapper::withExecuteMethod(const std::string& name) {
  current(_mapping).setExecuteMethod(name);
  return *this;
}

// Adds to the guards from earlier calls and does not replace them.
CommandMapper& CommandMapper::withGuards(const foundation::ValueArray& guards) {
  current(_mapping).addGuards(guards);
  return *this;
}

CommandMapper& CommandMapper::withHooks(const foundation::ValueArray& hooks) {
  current(_mapping).addHooks(hooks);
  return *this;
}

CommandMapper& CommandMapper::once(bool value) {
  current(_mapping).setFireOnce(value);
  return *this;
}

CommandMapper& CommandMapper::withPayloadInjection(bool value) {
  current(_mapping).setPayloadInjectionEnabled(value);
  return *this;
}

}  // namespace mvc::extensions::commandCenter::impl
