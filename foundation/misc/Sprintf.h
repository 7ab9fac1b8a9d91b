#pragma once
#include <string>
#include <string_view>

#include "foundation/Value.h"

namespace vantrel::misc {

// printf-style formatting over dynamic values:
//   Sprintf::format("%02d:%02d", {minutes, seconds})
// Conversions: s c d i f e E g G x X o and "%%". Malformed conversions never
// throw; they write nothing (or, with DEBUG, a problem text).
class Sprintf {
 public:
  static constexpr int kPAD_ZEROES = 1;
  static constexpr int kLEFT_ALIGN = 2;
  static constexpr int kSHOW_SIGN = 4;
  static constexpr int kPAD_POS = 8;
  static constexpr int kALT_FORM = 16;
  static constexpr int kLONG_VALUE = 32;
  static constexpr int kUSE_SEPARATOR = 64;

  // Append the problem text of an unfinished conversion to the output.
  static bool DEBUG;
  // Kept for callers that set it; it changes nothing.
  static bool TRACE;

  static std::string format(std::string_view format, const foundation::ValueArray& args = {});
};

}  // namespace vantrel::misc
