// The fall step's look at what its set-up searches and its lock change, and
// its locked steps: kept apart from the steps' source, whose build they
// leave as it is.
#include "foundation/memory/Recycler.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StepStonePathFinder.h"

namespace vantrel::game {

bool StepStonePathFinder::spawnCellsStand(int width, int height) {
  const auto room = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (_spawnPlaces.capacity() < room) _spawnPlaces.reserve(room);
  bool same = _spawnPlaces.size() == _spawnCells.size();
  _spawnPlaces.resize(_spawnCells.size());
  for (std::size_t i = 0; i < _spawnCells.size(); ++i) {
    const GameCell* cell = _spawnCells[i].get();
    const SpawnPlace place{cell, cell->posX() + cell->posY() * width};
    same = same && _spawnPlaces[i] == place;
    _spawnPlaces[i] = place;
  }
  return same;
}

const AbstractStonePathfinder::StoneList& StepStonePathFinder::lockedStep(bool onBoard) {
  _afterMoves = false;
  if (!onBoard) dropWalked();
  return _emptyArray;
}

bool StepStonePathFinder::teleportsStand(const FieldTable::CellRefs& found) const {
  // As buildTeleportsDirections makes them: the last entrance of an id wins, and
  // only exits with an entrance get a direction. Ids found twice are
  // built again.
  std::size_t entrances = 0;
  for (GameCell* cell : found) {
    if (cell->teleportInId <= 0) continue;
    ++entrances;
    auto known = _teleporsIn.find(cell->teleportInId);
    if (known == _teleporsIn.end() || known->second != cell) return false;
  }
  if (entrances != _teleporsIn.size()) return false;
  std::size_t exits = 0;
  for (GameCell* cell : found) {
    if (cell->teleportOutId <= 0) continue;
    auto entrance = _teleporsIn.find(cell->teleportOutId);
    if (entrance == _teleporsIn.end()) continue;
    ++exits;
    auto direction = _teleportDirections.find(cell->teleportOutId);
    if (direction == _teleportDirections.end() ||
        direction->second->x() != cell->posX() - entrance->second->posX() ||
        direction->second->y() != cell->posY() - entrance->second->posY())
      return false;
  }
  return exits == _teleportDirections.size();
}

}  // namespace vantrel::game
