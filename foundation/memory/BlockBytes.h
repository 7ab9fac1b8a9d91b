#pragma once
#include <cstddef>
#include <memory>
#include <utility>

namespace foundation::memory {

// What a container or std::allocate_shared asks of its allocator, learnt
// without making anything: the first allocation throws its size.
struct AskedBytes {
  std::size_t bytes;
};
template <class T>
struct AskingAllocator {
  using value_type = T;
  AskingAllocator() noexcept = default;
  template <class U>
  AskingAllocator(const AskingAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { throw AskedBytes{n * sizeof(T)}; }
  void deallocate(T*, std::size_t) noexcept {}
  template <class U>
  bool operator==(const AskingAllocator<U>&) const noexcept {
    return true;
  }
};

// The block makeRecycled<T>(args...) takes (a stateless allocator's control
// block is the same size whichever it is); nothing is made.
template <class T, class... Args>
std::size_t sharedBlockBytes(Args&&... args) {
  try {
    (void)std::allocate_shared<T>(AskingAllocator<T>(), std::forward<Args>(args)...);
  } catch (const AskedBytes& asked) {
    return asked.bytes;
  }
  return 0;
}

}  // namespace foundation::memory
