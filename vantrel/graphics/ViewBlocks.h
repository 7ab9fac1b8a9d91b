#pragma once
#include <cstddef>
#include <memory>
#include <utility>

#include "foundation/memory/BlockBytes.h"
#include "foundation/memory/IdleBlocks.h"

namespace vantrel::graphics {

// The block foundation::memory::makeRecycled<T>(args...) takes, learnt once
// a process. No view is made: views take clips and names as they are made.
template <class T, class... Args>
std::size_t recycledViewBytes(Args&&... args) {
  static const std::size_t bytes = foundation::memory::sharedBlockBytes<T>(std::forward<Args>(args)...);
  return bytes;
}

// At least `count` idle recycled blocks for the views of type T a move makes
// at once: a level's set-up takes them, so that the move does not.
template <class T, class... Args>
void keepViewBlocks(std::size_t count, Args&&... args) {
  const std::size_t sizes[] = {recycledViewBytes<T>(std::forward<Args>(args)...)};
  foundation::memory::keepIdleBlocks(sizes, count);
}

}  // namespace vantrel::graphics
