/*
 * Implements the setters and the log text of a command mapping. Setters return the mapping itself
 * for chaining; those for guards and hooks append, while the others overwrite.
 */
#include "mvc/extensions/commandCenter/impl/CommandMapping.h"

#include "inject/reflection/ClassInfo.h"

namespace mvc::extensions::commandCenter::impl {

CommandMapping::CommandMapping(const inject::reflection::ClassInfo* commandClass) : _commandClass(commandClass) {}

CommandMapping& CommandMapping::setExecuteMethod(const std::string& name) {
  _executeMethod = name;
  return *this;
}

// Guards given earlier keep their place in front: adding B after A leaves A, B.
CommandMapping& CommandMapping::addGuards(const foundation::ValueArray& guards) {
  _guards.insert(_guards.end(), guards.begin(), guards.end());
  return *this;
}

CommandMapping& CommandMapping::addHooks(const foundation::ValueArray& hooks) {
  _hooks.insert(_hooks.end(), hooks.begin(), hooks.end());
  return *this;
}

CommandMapping& CommandMapping::setFireOnce(bool value) {
  _fireOnce = value;
  return *this;
}

CommandMapping& CommandMapping::setPayloadInjectionEnabled(bool value) {
  _payloadInjectionEnabled = value;
  return *this;
}

// A mapping without a class reads "Command null", so it can still be logged.
std::string CommandMapping::toString() const {
  return "Command " + (_commandClass ? _commandClass->toString() : std::string("null"));
}

}  // namespace mvc::extensions::commandCenter::impl
