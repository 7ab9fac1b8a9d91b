#pragma once
#include <optional>

#include "inject/reflection/ClassDescription.h"
#include "inject/reflection/ClassInfo.h"

namespace inject::reflection {

class CustomMetaHelper {
 public:
  // The class's metadata merged with its ancestors', or none when neither
  // has any. Checks every record on the way (ClassRegistry::verify).
  static std::optional<ClassDescription> describe(ClassRef type);
  static ClassDescription describeMapTemplate();
};

}  // namespace inject::reflection
