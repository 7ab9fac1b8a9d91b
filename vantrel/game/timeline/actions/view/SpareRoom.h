#pragma once
#include <algorithm>
#include <cstddef>

namespace vantrel::game::timeline::actions::view {

// Room for `wanted` entries in a list taken from an action's spares. A list
// that must grow takes room for a usual update at once: it keeps that room
// when it goes back, so the spares stop growing once each has been round.
template <class List>
void roomFor(List& list, std::size_t wanted) {
  constexpr std::size_t USUAL = 16;
  if (list.capacity() < wanted) list.reserve(std::max(wanted, USUAL));
}

}  // namespace vantrel::game::timeline::actions::view
