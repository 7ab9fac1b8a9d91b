#pragma once
#include <memory>
#include <string>

#include "foundation/Value.h"

namespace inject::reflection {
class ClassInfo;
}

namespace mvc::extensions::commandCenter::api {

// One command class mapped to a trigger, with how it is run.
class ICommandMapping {
 public:
  virtual ~ICommandMapping() = default;

  virtual const inject::reflection::ClassInfo* commandClass() const = 0;
  virtual const std::string& executeMethod() const = 0;
  // Closures, classes or objects (see GuardsApprove and ApplyHooks).
  virtual const foundation::ValueArray& guards() const = 0;
  virtual const foundation::ValueArray& hooks() const = 0;
  virtual bool fireOnce() const = 0;
  virtual bool payloadInjectionEnabled() const = 0;

  virtual ICommandMapping& setExecuteMethod(const std::string& name) = 0;
  virtual ICommandMapping& addGuards(const foundation::ValueArray& guards) = 0;
  virtual ICommandMapping& addHooks(const foundation::ValueArray& hooks) = 0;
  virtual ICommandMapping& setFireOnce(bool value) = 0;
  virtual ICommandMapping& setPayloadInjectionEnabled(bool value) = 0;

  virtual std::string toString() const = 0;
};

using CommandMappingPtr = std::shared_ptr<ICommandMapping>;

}  // namespace mvc::extensions::commandCenter::api
