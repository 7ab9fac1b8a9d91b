/*
 * Plain record of how one command class is run, read by CommandExecutor and keyed by its class in
 * CommandMappingList. It may still be changed after it has been stored, since users of the mapping
 * share the object.
 */
#pragma once
#include "foundation/Object.h"
#include "mvc/extensions/commandCenter/api/ICommandMapping.h"

namespace mvc::extensions::commandCenter::impl {

class CommandMapping : public foundation::Object, public api::ICommandMapping {
 public:
  explicit CommandMapping(const inject::reflection::ClassInfo* commandClass);

  const inject::reflection::ClassInfo* commandClass() const override { return _commandClass; }
  const std::string& executeMethod() const override { return _executeMethod; }
  const foundation::ValueArray& guards() const override { return _guards; }
  const foundation::ValueArray& hooks() const override { return _hooks; }
  bool fireOnce() const override { return _fireOnce; }
  bool payloadInjectionEnabled() const override { return _payloadInjectionEnabled; }

  // The setters narrow the return type to CommandMapping, so chained calls keep the concrete type.
  CommandMapping& setExecuteMethod(const std::string& name) override;
  CommandMapping& addGuards(const foundation::ValueArray& guards) override;
  CommandMapping& addHooks(const foundation::ValueArray& hooks) override;
  CommandMapping& setFireOnce(bool value) override;
  CommandMapping& setPayloadInjectionEnabled(bool value) override;

  std::string toString() const override;

 private:
  // Not owned, and without a setter: the list derives its key from this class, so changing it on a
  // stored mapping would make the mapping impossible to find.
  const inject::reflection::ClassInfo* _commandClass;
  // The default name lets CommandExecutor call an ICommand directly.
  std::string _executeMethod = "execute";
  // When empty, the command runs without any approval step.
  foundation::ValueArray _guards;
  foundation::ValueArray _hooks;
  bool _fireOnce = false;
  // On by default; when off, the payload is not mapped for this command.
  bool _payloadInjectionEnabled = true;
};

}  // namespace mvc::extensions::commandCenter::impl
