#pragma once
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#ifdef M3_KEPT_ROOM_CHECK
#include <cstdio>
#include <cstdlib>
#endif
#include <memory>
#include <utility>
#include <vector>

#include "foundation/memory/IdleBlocks.h"
#include "foundation/memory/Recycler.h"

namespace vantrel::game::keptRoom {

// Spare lists of `room` added to `Spares` until `count` wait (the lists
// already there kept as they are): taken by what a cascade makes while the
// lists handed out before are still held.
template <class Spares>
void topUpLists(std::size_t count, std::size_t room) {
  Spares::topUp(count, room);
}

#ifdef M3_KEPT_ROOM_CHECK
// What a full pass would have found: every spare on top with its room. They
// go back in their order.
template <class Spares>
void checkRoom(std::size_t count, std::size_t room) {
  using List = decltype(Spares::take());
  std::vector<List> lists;
  lists.reserve(count);
  while (lists.size() < count && Spares::spares() > 0) lists.push_back(Spares::take());
  for (const List& list : lists) {
    if (list.capacity() < room) {
      std::fprintf(stderr, "keepLists: a spare kept since the thread's first fill lacks its room\n");
      std::abort();
    }
  }
  for (auto list = lists.rbegin(); list != lists.rend(); ++list) Spares::give(*list);
}
#endif

// The `count` spare lists on top of `Spares` (a
// foundation::memory::SpareVectors) given at least `room`, new ones added
// where fewer wait: for a store whose lists may come back with less room
// than its takers give them, every set-up does the whole pass.
template <class Spares>
void giveListsRoom(std::size_t count, std::size_t room) {
  Spares::reserve(count, room);
}

// At least `count` spare lists of at least `room` in `Spares`: a board's
// set-up fills them up to its busiest cascade, so a move takes them instead
// of growing its own. The thread's first fill gives every spare its room; a
// spare keeps it (a list comes back cleared, with its capacity), so a later
// board of the thread, or a copy, only adds the spares its moves still hold.
template <class Spares>
void keepLists(std::size_t count, std::size_t room) {
  struct Filled {
    std::size_t count;
    std::size_t room;
  };
  static thread_local Filled filled{0, 0};
  if (count <= filled.count && room <= filled.room) {
    topUpLists<Spares>(count, filled.room);
#ifdef M3_KEPT_ROOM_CHECK
    checkRoom<Spares>(count, room);
#endif
    return;
  }
  // Every spare waiting, not only `count`: a short one below them would
  // come up once more than `count` went round at once.
  giveListsRoom<Spares>(std::max(count, Spares::spares()), room);
  filled = {count, room};
}

// What std::allocate_shared asks of a stateless allocator: the size of a
// recycled block holding a T and its count, as makeRecycled makes it.
template <class T>
struct BlockProbe {
  using value_type = T;
  static inline thread_local std::size_t asked = 0;
  BlockProbe() noexcept = default;
  template <class U>
  BlockProbe(const BlockProbe<U>&) noexcept {}
  T* allocate(std::size_t n) {
    BlockProbe<char>::asked = n * sizeof(T);
    return static_cast<T*>(foundation::memory::Recycler::take(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { foundation::memory::Recycler::give(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const BlockProbe<U>&) const noexcept {
    return true;
  }
};

// At least `count` idle recycled blocks of each size in `sizes`, all out at
// once (foundation::memory::keepIdleBlocks).
inline void keepIdleBlocks(std::initializer_list<std::size_t> sizes, std::size_t count) {
  foundation::memory::keepIdleBlocks(sizes, count);
}

inline void keepIdleBlocks(std::size_t bytes, std::size_t count) { keepIdleBlocks({bytes}, count); }

// The size of the block foundation::memory::makeRecycled<T>(args...) takes:
// one object is made to learn it, once a process.
template <class T, class... Args>
std::size_t blockBytes(Args&&... args) {
  static const std::size_t bytes = [&] {
    BlockProbe<char>::asked = 0;
    (void)std::allocate_shared<T>(BlockProbe<T>(), std::forward<Args>(args)...);
    return BlockProbe<char>::asked;
  }();
  return bytes;
}

// Idle recycled blocks for `count` objects at once of what
// foundation::memory::makeRecycled<T>(args...) makes, as memory: no object
// is made but the one that learns the block's size.
template <class T, class... Args>
void keepBlocks(std::size_t count, Args&&... args) {
  keepIdleBlocks(blockBytes<T>(std::forward<Args>(args)...), count);
}

}  // namespace vantrel::game::keptRoom
