#pragma once
#include <string>
#include <string_view>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "inject/reflection/ClassInfo.h"

namespace inject::utils {

// Class-level helpers over the ClassRegistry.
class CallProxy {
 public:
  static foundation::ObjectPtr createInstance(ClassRef type, const foundation::ValueArray& args);
  // The class name, cached per class.
  static const std::string& replaceClassName(ClassRef type);
  static std::string getClassName(ClassRef type);
  // For a class: whether its instances have a field of that name. For an
  // object: a field or a method of that name. For a record: a key.
  static bool hasField(const foundation::Value& value, std::string_view name);
};

}  // namespace inject::utils
