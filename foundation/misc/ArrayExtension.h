#pragma once
#include <algorithm>
#include <vector>

namespace vantrel::misc {

class ArrayExtension {
 public:
  // Resets every slot to the element's default, then empties the array; the
  // storage stays allocated for reuse.
  template <class T>
  static void Clear(std::vector<T>& array) {
    std::fill(array.begin(), array.end(), T{});
    array.clear();
  }
};

}  // namespace vantrel::misc
