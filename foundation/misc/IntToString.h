#pragma once
#include <string>

namespace vantrel::misc {

class IntToString {
 public:
  // The decimal text of value, zeros in front (before any sign) up to length.
  static std::string intToString(int value, int length);
};

}  // namespace vantrel::misc
