/*
 * Interface for removing the mapping of one command class, or all mappings at once.
 */
#pragma once
#include "inject/reflection/ClassOf.h"

namespace inject::reflection {
class ClassInfo;
}

namespace mvc::extensions::commandCenter::dsl {

class ICommandUnmapper {
 public:
  virtual ~ICommandUnmapper() = default;
  virtual void fromCommand(const inject::reflection::ClassInfo* commandClass) = 0;
  virtual void fromAll() = 0;

  // Forwards to the virtual overload, so both forms remove the same mapping.
  template <class C>
  void fromCommand() {
    fromCommand(inject::reflection::classOf<C>());
  }
};

}  // namespace mvc::extensions::commandCenter::dsl
