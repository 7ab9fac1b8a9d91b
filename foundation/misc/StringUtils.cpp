/*
 * Fills in placeholders and line breaks, each in one pass from left to right, so inserted text is
 * never scanned again.
 */
#include "foundation/misc/StringUtils.h"

namespace vantrel::misc {

std::string StringUtils::format(std::string_view text, const foundation::ValueArray& params) {
  std::string out;
  out.reserve(text.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '$' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
      if (next < params.size()) {
        const foundation::Value& p = params[next];
        out += p.isString() ? p.asString() : "null";
      }
      // Counts placeholders, not parameters used: "$1 and $1" with "a" and "b" gives "a and b".
      // Only one digit is consumed, so "$12" leaves the "2".
      ++next;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string StringUtils::withLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace vantrel::misc
