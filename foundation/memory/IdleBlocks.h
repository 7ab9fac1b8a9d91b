#pragma once
#include <cstddef>
#include <iterator>

#include "foundation/memory/Recycler.h"

namespace foundation::memory {

// At least `count` idle recycled blocks of each size in `sizes`, all out at
// once (two sizes of one size class then leave room for both): taken the
// idle ones first, and given back in the order taken. Each holds the next
// one's address while out, so the fill keeps no list of its own. A size
// smaller than an address fills nothing.
template <class Sizes>
void keepIdleBlocks(const Sizes& sizes, std::size_t count) {
  if (std::empty(sizes) || count == 0) return;
  for (std::size_t bytes : sizes)
    if (bytes < sizeof(void*)) return;
  void* first = nullptr;
  void* last = nullptr;
  for (std::size_t k = 0; k < count; ++k)
    for (std::size_t bytes : sizes) {
      void* block = Recycler::take(bytes);
      if (last != nullptr) *static_cast<void**>(last) = block;
      else first = block;
      last = block;
    }
  *static_cast<void**>(last) = nullptr;
  auto bytes = std::begin(sizes);
  while (first != nullptr) {
    void* next = *static_cast<void**>(first);
    Recycler::give(first, *bytes);
    if (++bytes == std::end(sizes)) bytes = std::begin(sizes);
    first = next;
  }
}

}  // namespace foundation::memory
