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

  // Inline: an object's size is known where it is made, so the size class
  // folds away and a warm take or give is a few loads and stores.
  static void* take(std::size_t bytes) {
#if !defined(__SANITIZE_ADDRESS__)
    if (bytes != 0 && bytes <= MAX_BLOCK) {
      const std::size_t c = classOf(bytes);
      if (Idle* block = lists.heads[c]) {
        lists.heads[c] = block->next;
        --lists.counts[c];
        return block;
      }
    }
#endif
    return takeSlow(bytes);
  }
  static void give(void* block, std::size_t bytes) noexcept {
#if !defined(__SANITIZE_ADDRESS__)
    if (block != nullptr && bytes != 0 && bytes <= MAX_BLOCK) {
      const std::size_t c = classOf(bytes);
      if (!lists.closed && lists.counts[c] < MAX_IDLE) {
        auto* idle = static_cast<Idle*>(block);
        idle->next = lists.heads[c];
        lists.heads[c] = idle;
        ++lists.counts[c];
        return;
      }
    }
#endif
    giveSlow(block, bytes);
  }
  // Idle blocks of this thread, all classes together.
  static std::size_t idleBlocks() noexcept;
  // Idle blocks of this thread in the size class of `bytes` (none for a size
  // that goes to the heap): what a take of that size finds before the heap.
  static std::size_t idleBlocks(std::size_t bytes) noexcept {
    return bytes != 0 && bytes <= MAX_BLOCK ? lists.counts[classOf(bytes)] : 0;
  }
  // The block a take of `bytes` gets: its size class's size, or none for a
  // size that goes to the heap.
  static constexpr std::size_t blockBytes(std::size_t bytes) noexcept {
    return bytes != 0 && bytes <= MAX_BLOCK ? (classOf(bytes) + 1) * GRAIN : 0;
  }
  // At least `count` (at most MAX_IDLE) idle blocks of the size class of
  // `bytes`: new ones from the heap join those already waiting. Where they
  // all wait, it reads one count.
  static void keepIdle(std::size_t bytes, std::size_t count) {
    if (idleBlocks(bytes) < count) addIdle(bytes, count);
  }

 private:
  static constexpr std::size_t CLASSES = MAX_BLOCK / GRAIN;
  static constexpr std::size_t classOf(std::size_t bytes) { return (bytes + GRAIN - 1) / GRAIN - 1; }

  struct Idle {
    Idle* next;
  };
  // Trivially destructible, so a block dropped while the thread ends (by a
  // thread-local or static object destroyed late) still finds it.
  struct Lists {
    Idle* heads[CLASSES];
    std::size_t counts[CLASSES];
    bool closed;
  };
  // Seen with its constant initialiser, so reaching it needs no per-thread
  // set-up call.
  static inline thread_local Lists lists{};
  struct Sweeper;
  static thread_local Sweeper sweeper;

  // The heap's side (and, under AddressSanitizer, the whole of it, with the
  // idle blocks poisoned).
  static void* takeSlow(std::size_t bytes);
  static void giveSlow(void* block, std::size_t bytes) noexcept;
  static void addIdle(std::size_t bytes, std::size_t count);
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
