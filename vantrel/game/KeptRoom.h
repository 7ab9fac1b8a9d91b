#pragma once
#include <cstddef>
#include <utility>
#include <vector>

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

// Idle recycled blocks for `count` objects at once of what `make` makes
// (with foundation::memory::makeRecycled): all are made, then dropped.
template <class Make>
void keepBlocks(std::size_t count, Make make) {
  std::vector<decltype(make())> made;
  made.reserve(count);
  while (made.size() < count) made.push_back(make());
}

}  // namespace vantrel::game::keptRoom
