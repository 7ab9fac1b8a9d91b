/*
 * Counts up to give each wrapped lambda its own identity.
 */
#include "foundation/Callback.h"

namespace foundation::detail {

std::uint64_t nextCallbackToken() {
  static std::uint64_t counter = 0;
  // Incremented first, so tokens start at 1.
  return ++counter;
}

}  // namespace foundation::detail
