#pragma once
#include <cstddef>
#include <iterator>

#include "foundation/memory/Recycler.h"

namespace foundation::memory {

// At least `count` idle recycled blocks of each size in `sizes`, as if all
// were out at once (two sizes of one size class then leave room for both):
// only the blocks missing are taken from the heap, so a fill that finds them
// idle reads a count per size class. Sizes the recycler leaves to the heap
// fill nothing.
template <class Sizes>
void keepIdleBlocks(const Sizes& sizes, std::size_t count) {
  if (count == 0) return;
  for (auto size = std::begin(sizes); size != std::end(sizes); ++size) {
    const std::size_t block = Recycler::blockBytes(*size);
    if (block == 0) continue;
    // A class is filled at its first size, for all of its sizes.
    std::size_t sizesOfClass = 0;
    bool first = true;
    for (auto other = std::begin(sizes); other != std::end(sizes); ++other) {
      if (Recycler::blockBytes(*other) != block) continue;
      if (other == size) first = sizesOfClass == 0;
      ++sizesOfClass;
    }
    if (first) Recycler::keepIdle(block, sizesOfClass * count);
  }
}

}  // namespace foundation::memory
