/*
 * Starts a command mapping from a class and hands back the configurator that refines it.
 */
#pragma once
#include "inject/reflection/ClassOf.h"

namespace inject::reflection {
class ClassInfo;
}

namespace mvc::extensions::commandCenter::dsl {

class ICommandConfigurator;

class ICommandMapper {
 public:
  virtual ~ICommandMapper() = default;
  virtual ICommandConfigurator& toCommand(const inject::reflection::ClassInfo* commandClass) = 0;

  // Resolves C to its ClassInfo and forwards to the virtual overload, so implementers override
  // only that one.
  template <class C>
  ICommandConfigurator& toCommand() {
    return toCommand(inject::reflection::classOf<C>());
  }
};

}  // namespace mvc::extensions::commandCenter::dsl
