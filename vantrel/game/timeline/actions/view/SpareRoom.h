#pragma once
#include <algorithm>
#include <cstddef>

#include "vantrel/game/KeptRoom.h"

namespace vantrel::game::timeline::actions::view {

// Room for `wanted` entries in a list taken from an action's spares. A list
// that must grow takes room for a usual update at once: it keeps that room
// when it goes back, so the spares stop growing once each has been round.
template <class List>
void roomFor(List& list, std::size_t wanted) {
  constexpr std::size_t USUAL = 16;
  if (list.capacity() < wanted) list.reserve(std::max(wanted, USUAL));
}

// The lists of a board's busiest cascade: a whole 9x9 board's cells or
// stones, the ghosts of one relocation, and how many actions hold such a
// list at once.
constexpr std::size_t BOARD_ROOM = 81;
constexpr std::size_t GHOSTS_ROOM = 16;
constexpr std::size_t KEPT_SPARES = 8;

// At a board's set-up: KEPT_SPARES spare lists of `room` in `Spares`.
template <class Spares>
void keepSpares(std::size_t room) {
  keptRoom::keepLists<Spares>(KEPT_SPARES, room);
}

}  // namespace vantrel::game::timeline::actions::view
