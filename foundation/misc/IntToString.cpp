/*
 * Pads on the left by character count: -5 at length 4 gives 00-5, longer texts stay whole.
 */
#include "foundation/misc/IntToString.h"

namespace vantrel::misc {

std::string IntToString::intToString(int value, int length) {
  std::string text = std::to_string(value);
  if (length > 0 && text.size() < static_cast<std::size_t>(length))
    text.insert(0, static_cast<std::size_t>(length) - text.size(), '0');
  return text;
}

}  // namespace vantrel::misc
