#include "vantrel/game/stones/MotionStoneInfo.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/ICellLookup.h"

namespace vantrel::game::stones {

namespace {
using SpareSwaps = foundation::memory::SpareVectors<std::shared_ptr<stonesComponents::MotionSwap>, MotionStoneInfo>;
using SpareRoads = foundation::memory::SpareVectors<GameCell*, MotionStoneInfo>;

// The hints drop the infos of a trial board's copy together, and a spare
// store grows as it takes their lists back. Room for this many spares is
// made with the thread's first info (the level's, made at set-up), so that
// no move grows a store; a move of the demo levels leaves at most five.
constexpr std::size_t SPARE_ROOM = 128;
// A copy's info meets roads of every length: each waiting road list has
// room for a whole 9x9 board's cells, so that none grows in a move.
constexpr std::size_t ROAD_ROOM = 81;

void makeSpareRoom() {
  thread_local bool made = false;
  if (made) return;
  made = true;
  SpareSwaps::reserve(SPARE_ROOM);
  SpareRoads::reserve(SPARE_ROOM, ROAD_ROOM);
}
}  // namespace

MotionStoneInfo::MotionStoneInfo() : swaps(SpareSwaps::take()), roadCells(SpareRoads::take()) { makeSpareRoom(); }

MotionStoneInfo::~MotionStoneInfo() {
  SpareSwaps::give(swaps);
  SpareRoads::give(roadCells);
}

StoneInfoPtr MotionStoneInfo::construct() { return foundation::memory::makeRecycled<MotionStoneInfo>(); }

bool MotionStoneInfo::isIndestructible() const { return !finished; }

bool MotionStoneInfo::isMovable() const { return false; }

void MotionStoneInfo::cloneTo(StoneInfo* target, ICellLookup* field) {
  auto* copy = sameClass<MotionStoneInfo>(target);
  copy->id = id;
  copy->created = created;
  copy->isMoving = isMoving;
  copy->inPortal = inPortal;
  copy->lockCount = lockCount;
  copy->swapIndex = swapIndex;
  copy->neighbour = neighbour;
  copy->finished = finished;
  copy->currentIndex = currentIndex;
  copy->swaps.clear();
  // The hints copy the board after every trial: the copy's list is refilled
  // in its own room (an info copied onto itself remaps its own).
  mapRoadCells(field, copy->roadCells);
}

std::vector<GameCell*> MotionStoneInfo::coryRoadCells(ICellLookup* field) const {
  std::vector<GameCell*> cells;
  mapRoadCells(field, cells);
  return cells;
}

namespace {
GameCell* mappedCell(ICellLookup* field, const GameCell* cell) {
  if (field != nullptr && cell != nullptr && cell->posX() >= 0 && cell->posY() >= 0)
    return field->getCell(cell->posX(), cell->posY());
  return nullptr;
}
}  // namespace

void MotionStoneInfo::mapRoadCells(ICellLookup* field, std::vector<GameCell*>& cells) const {
  // Each cell maps on its own: the road's own list is remapped where it is.
  if (&cells == &roadCells) {
    for (GameCell*& cell : cells) cell = mappedCell(field, cell);
    return;
  }
  cells.clear();
  cells.reserve(roadCells.size());
  for (const GameCell* cell : roadCells) cells.push_back(mappedCell(field, cell));
}

}  // namespace vantrel::game::stones
