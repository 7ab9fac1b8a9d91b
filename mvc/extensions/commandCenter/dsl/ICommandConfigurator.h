/*
 * Fluent settings for a command mapping, where each call returns a configurator so that calls can
 * be chained.
 */
#pragma once
#include <string>

#include "foundation/Value.h"

namespace mvc::extensions::commandCenter::dsl {

// Changes the mapping made by the last toCommand.
class ICommandConfigurator {
 public:
  virtual ~ICommandConfigurator() = default;
  // With an empty name, CommandExecutor still creates the command but calls no method on it.
  virtual ICommandConfigurator& withExecuteMethod(const std::string& name) = 0;
  virtual ICommandConfigurator& withGuards(const foundation::ValueArray& guards) = 0;
  virtual ICommandConfigurator& withHooks(const foundation::ValueArray& hooks) = 0;
  // Calling once() turns the setting on, and once(false) turns it off again.
  virtual ICommandConfigurator& once(bool value = true) = 0;
  virtual ICommandConfigurator& withPayloadInjection(bool value = true) = 0;
};

}  // namespace mvc::extensions::commandCenter::dsl
