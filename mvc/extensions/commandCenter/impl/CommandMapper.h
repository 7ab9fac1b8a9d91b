/*
 * Declares one object that plays three roles, mapper, configurator and unmapper, so that a whole
 * fluent chain works on the same list and the same latest mapping.
 */
#pragma once
#include <memory>

#include "mvc/extensions/commandCenter/dsl/ICommandConfigurator.h"
#include "mvc/extensions/commandCenter/dsl/ICommandMapper.h"
#include "mvc/extensions/commandCenter/dsl/ICommandUnmapper.h"

namespace mvc::extensions::commandCenter::api {
class ICommandMappingList;
}

namespace mvc::extensions::commandCenter::impl {

class CommandMapping;

// The fluent surface over one mapping list.
class CommandMapper : public dsl::ICommandMapper, public dsl::ICommandConfigurator, public dsl::ICommandUnmapper {
 public:
  // The list must not be null, since the methods use it unchecked.
  explicit CommandMapper(std::shared_ptr<api::ICommandMappingList> mappings);
  ~CommandMapper() override;

  using dsl::ICommandMapper::toCommand;
  // This override would hide the template overload of the same name, and the using-declaration
  // above keeps it callable.
  dsl::ICommandConfigurator& toCommand(const inject::reflection::ClassInfo* commandClass) override;
  using dsl::ICommandUnmapper::fromCommand;
  void fromCommand(const inject::reflection::ClassInfo* commandClass) override;
  void fromAll() override;

  // Returns the concrete type, so a chain that starts on a CommandMapper can go on to toCommand or
  // fromCommand.
  CommandMapper& withExecuteMethod(const std::string& name) override;
  CommandMapper& withGuards(const foundation::ValueArray& guards) override;
  CommandMapper& withHooks(const foundation::ValueArray& hooks) override;
  CommandMapper& once(bool value = true) override;
  CommandMapper& withPayloadInjection(bool value = true) override;

 private:
  std::shared_ptr<api::ICommandMappingList> _mappings;
  // The mapping of the latest toCommand, shared with the list; null until the first one.
  std::shared_ptr<CommandMapping> _mapping;
};

}  // namespace mvc::extensions::commandCenter::impl
