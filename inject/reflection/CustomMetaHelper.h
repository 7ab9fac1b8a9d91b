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
  // The same, made once per class and kept for the whole run, so that a
  // class's ancestors are merged once however many classes extend them;
  // null when neither has any. Shared: read it, never change it.
  static const ClassDescription* describeShared(ClassRef type);
  static ClassDescription describeMapTemplate();
};

}  // namespace inject::reflection
