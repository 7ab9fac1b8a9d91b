/*
 * Sets the interface through which class handles, class names, subtype tests and injection
 * descriptions are obtained; the virtual destructor lets an implementation be deleted through a
 * pointer to this base.
 */
#pragma once
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "inject/reflection/ClassInfo.h"

namespace inject::typedescriptions {
class TypeDescription;
}

namespace inject::reflection {

class Reflector {
 public:
  virtual ~Reflector() = default;
  virtual ClassRef getClass(const foundation::Value& value) = 0;
  virtual std::string getFQCN(const foundation::Value& value, bool replaceColons = false) = 0;
  virtual bool typeImplements(ClassRef type, ClassRef superType) = 0;
  virtual std::shared_ptr<typedescriptions::TypeDescription> describeInjections(ClassRef type) = 0;
};

}  // namespace inject::reflection
