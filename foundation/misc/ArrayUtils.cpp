/*
 * Compares ASCII-lowered copies of both strings, so texts that differ only in case tie, and their
 * final order is whatever the shared quicksort's swaps leave.
 */
#include "foundation/misc/ArrayUtils.h"

namespace vantrel::misc {

namespace {
std::string lowered(const std::string& s) {
  std::string out = s;
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}
}  // namespace

int ArrayUtils::_stringSortuingFunc(const std::string& a, const std::string& b) {
  int c = lowered(a).compare(lowered(b));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void ArrayUtils::sortStringsArray(std::vector<std::string>& array) {
  sortFunc(array, &ArrayUtils::_stringSortuingFunc);
}

}  // namespace vantrel::misc
