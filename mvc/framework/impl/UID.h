#pragma once
#include <string>

#include "foundation/Value.h"

namespace mvc::framework::impl {

// Ids of the framework: a running counter and a random part, both as
// 16-digit upper-case hexadecimal.
class UID {
 public:
  static std::string create(const foundation::Value& source = foundation::Value());
  // The class name of an object, empty text for anything else.
  static std::string classID(const foundation::Value& source);

 private:
  static unsigned _i;
};

}  // namespace mvc::framework::impl
