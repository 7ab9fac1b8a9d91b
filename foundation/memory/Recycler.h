#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace foundation::memory {

// Memory for objects made and dropped at a high rate (an explosion, its
// actions and the empty stone it leaves, for every stone of every move):
// a dropped block waits in a free list of its size class and the next
// object of that class takes it, so a warm path allocates nothing. Objects
// are built and destroyed as usual; only their memory comes back, and only
// once nothing holds the object (for a shared_ptr: no owner and no weak
// reference left). Idle blocks are poisoned under AddressSanitizer, so a
// stale pointer into one still faults. The lists are per thread; blocks
// above MAX_BLOCK bytes go straight to the heap.
class Recycler {
 public:
  static constexpr std::size_t GRAIN = 16;
  static constexpr std::size_t MAX_BLOCK = 1024;
  // Idle blocks kept per size class; more are given back to the heap.
  static constexpr std::size_t MAX_IDLE = 1 << 14;

  static void* take(std::size_t bytes);
  static void give(void* block, std::size_t bytes) noexcept;
  // Idle blocks of this thread, all classes together.
  static std::size_t idleBlocks() noexcept;
};

// A standard allocator over the recycler, for std::allocate_shared and
// containers. Stateless: every instance frees what another allocated.
template <class T>
struct RecyclingAllocator {
  using value_type = T;
  static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned types are not recycled");

  RecyclingAllocator() noexcept = default;
  template <class U>
  RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) { return static_cast<T*>(Recycler::take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { Recycler::give(p, n * sizeof(T)); }

  template <class U>
  bool operator==(const RecyclingAllocator<U>&) const noexcept {
    return true;
  }
};

// std::make_shared with the object and its count in one recycled block.
template <class T, class... Args>
std::shared_ptr<T> makeRecycled(Args&&... args) {
  return std::allocate_shared<T>(RecyclingAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace foundation::memory
