#pragma once
#include <string>
#include <string_view>

#include "foundation/Value.h"

namespace vantrel::misc {

class StringUtils {
 public:
  // Fills each "$" + digit, left to right, with the next parameter; the digit
  // itself is not an index. Parameters must be texts (others show "null");
  // placeholders past the last parameter become empty.
  static std::string format(std::string_view text, const foundation::ValueArray& params = {});
  // Each backslash followed by "n" turned into a line break.
  static std::string withLineBreaks(std::string_view text);
};

}  // namespace vantrel::misc
