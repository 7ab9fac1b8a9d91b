/*
 * Does the heap side of the per-thread free lists: takes and returns blocks, fills lists ahead of
 * use and empties them when the thread ends. Each list is a stack linked through the idle blocks
 * themselves, its count changed along with its head. Blocks are allocated at their class's full
 * size, so one serves any request of that class.
 */
#include "foundation/memory/Recycler.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define M3_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define M3_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define M3_POISON(p, n) ((void)(p), (void)(n))
#define M3_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace foundation::memory {

// Gives the idle blocks back when the thread ends; blocks dropped after
// that go straight to the heap.
struct Recycler::Sweeper {
  ~Sweeper() {
    for (std::size_t c = 0; c < CLASSES; ++c) {
      const std::size_t bytes = (c + 1) * GRAIN;
      while (Idle* block = lists.heads[c]) {
        // The link lies inside the poisoned block, so unpoisoning comes before reading it.
        M3_UNPOISON(block, bytes);
        lists.heads[c] = block->next;
        ::operator delete(block);
      }
      lists.counts[c] = 0;
    }
    lists.closed = true;
  }
};

thread_local Recycler::Sweeper Recycler::sweeper;

void* Recycler::takeSlow(std::size_t bytes) {
  if (bytes == 0 || bytes > MAX_BLOCK) return ::operator new(bytes);
  const std::size_t c = classOf(bytes);
  // For 20 bytes, c is 1 and size 32.
  const std::size_t size = (c + 1) * GRAIN;
  if (Idle* block = lists.heads[c]) {
    M3_UNPOISON(block, size);
    lists.heads[c] = block->next;
    --lists.counts[c];
    return block;
  }
  // The first block of a thread arms its sweeper.
  (void)&sweeper;
  return ::operator new(size);
}

void Recycler::giveSlow(void* block, std::size_t bytes) noexcept {
  if (block == nullptr) return;
  // The size must match the one taken, as it alone selects the list.
  if (bytes == 0 || bytes > MAX_BLOCK) {
    ::operator delete(block);
    return;
  }
  const std::size_t c = classOf(bytes);
  const std::size_t size = (c + 1) * GRAIN;
  if (lists.closed || lists.counts[c] >= MAX_IDLE) {
    ::operator delete(block);
    return;
  }
  auto* idle = static_cast<Idle*>(block);
  idle->next = lists.heads[c];
  lists.heads[c] = idle;
  ++lists.counts[c];
  // Poisoned last, since the link is written into the block first.
  M3_POISON(block, size);
}

void Recycler::addIdle(std::size_t bytes, std::size_t count) {
  if (bytes == 0 || bytes > MAX_BLOCK || lists.closed) return;
  const std::size_t c = classOf(bytes);
  const std::size_t size = (c + 1) * GRAIN;
  // The count is a total, so 3 idle blocks and a count of 5 add two; without the cap the list
  // could outgrow MAX_IDLE.
  if (count > MAX_IDLE) count = MAX_IDLE;
  (void)&sweeper;
  while (lists.counts[c] < count) {
    auto* idle = static_cast<Idle*>(::operator new(size));
    idle->next = lists.heads[c];
    lists.heads[c] = idle;
    ++lists.counts[c];
    M3_POISON(idle, size);
  }
}

std::size_t Recycler::idleBlocks() noexcept {
  std::size_t idle = 0;
  for (std::size_t count : lists.counts) idle += count;
  return idle;
}

}  // namespace foundation::memory
