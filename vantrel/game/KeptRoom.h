#pragma once
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/memory/Recycler.h"

namespace vantrel::game::keptRoom {

// At least `count` spare lists of at least `room` in `Spares` (a
// foundation::memory::SpareVectors): a board's set-up fills them up to its
// busiest cascade, so a move takes them instead of growing its own.
template <class Spares>
void keepLists(std::size_t count, std::size_t room) {
  using List = decltype(Spares::take());
  std::vector<List> lists;
  lists.reserve(count);
  while (lists.size() < count) {
    List list = Spares::take();
    if (list.capacity() < room) list.reserve(room);
    lists.push_back(std::move(list));
  }
  for (List& list : lists) Spares::give(list);
}

// Spare lists of `room` added to `Spares` until `count` wait (the lists
// already there kept as they are): taken by what a cascade makes while the
// lists handed out before are still held.
template <class Spares>
void topUpLists(std::size_t count, std::size_t room) {
  while (Spares::spares() < count) {
    const std::size_t before = Spares::spares();
    decltype(Spares::take()) list;
    list.reserve(room);
    Spares::give(list);
    // The spares are full, or the store is gone.
    if (Spares::spares() == before) break;
  }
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

// Idle recycled blocks for `count` objects at once of what
// foundation::memory::makeRecycled<T>(args...) makes: one is made to learn
// its block's size, then `count` blocks of it are taken at once and given
// back, as memory.
template <class T, class... Args>
void keepBlocks(std::size_t count, Args&&... args) {
  BlockProbe<char>::asked = 0;
  (void)std::allocate_shared<T>(BlockProbe<T>(), std::forward<Args>(args)...);
  const std::size_t bytes = BlockProbe<char>::asked;
  if (bytes == 0) return;
  std::vector<void*> blocks;
  blocks.reserve(count);
  while (blocks.size() < count) blocks.push_back(foundation::memory::Recycler::take(bytes));
  for (void* block : blocks) foundation::memory::Recycler::give(block, bytes);
}

// As keepBlocks, for a class whose objects take blocks of their own when
// made (a stone's count and lists): `count` of what `make` makes are alive
// at once, then dropped.
template <class Make>
void keepMade(std::size_t count, Make make) {
  std::vector<decltype(make())> made;
  made.reserve(count);
  while (made.size() < count) made.push_back(make());
}

}  // namespace vantrel::game::keptRoom
