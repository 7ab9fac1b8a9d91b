#pragma once
#include <cstddef>
#include <memory>
#include <utility>

#include "foundation/memory/IdleBlocks.h"

namespace vantrel::graphics {

namespace viewBlocks {
// What std::allocate_shared asks of its allocator, learnt without making
// the object: the first allocation throws its size.
struct Asked {
  std::size_t bytes;
};
template <class T>
struct AskingAllocator {
  using value_type = T;
  AskingAllocator() noexcept = default;
  template <class U>
  AskingAllocator(const AskingAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { throw Asked{n * sizeof(T)}; }
  void deallocate(T*, std::size_t) noexcept {}
  template <class U>
  bool operator==(const AskingAllocator<U>&) const noexcept {
    return true;
  }
};
}  // namespace viewBlocks

// The block foundation::memory::makeRecycled<T>(args...) takes (a stateless
// allocator's control block is the same size whichever it is). No view is
// made: views take clips and names as they are made.
template <class T, class... Args>
std::size_t recycledViewBytes(Args&&... args) {
  static const std::size_t bytes = [&]() -> std::size_t {
    try {
      (void)std::allocate_shared<T>(viewBlocks::AskingAllocator<T>(), std::forward<Args>(args)...);
    } catch (const viewBlocks::Asked& asked) {
      return asked.bytes;
    }
    return 0;
  }();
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
