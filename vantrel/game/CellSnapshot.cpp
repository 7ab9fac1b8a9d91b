/*
 * Copies three layers of a cell, plus a snapshot of its stone if there is one, and later writes
 * them back to a cell.
 */
#include "vantrel/game/CellSnapshot.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneSnapshot.h"

namespace vantrel::game {

// A null cell leaves the layers at 0, so applying that snapshot clears them.
CellSnapshot::CellSnapshot(const GameCell* cell, std::string reasonName) : _reasonName(std::move(reasonName)) {
  if (cell == nullptr) return;
  _iceLevel = cell->iceLevel;
  _clinchId = cell->clinchId;
  _inkLevel = cell->inkLevel;
  // Uses the member because the parameter has been moved from.
  if (cell->getStone() != nullptr) _stoneSnapshot = std::make_shared<StoneSnapshot>(cell->getStone().get(), _reasonName);
}

CellSnapshot::~CellSnapshot() = default;

void CellSnapshot::applyToCell(GameCell* cell, bool applyToStoneToo) const {
  if (cell == nullptr) return;
  cell->iceLevel = _iceLevel;
  cell->clinchId = _clinchId;
  cell->inkLevel = _inkLevel;
  if (applyToStoneToo && _stoneSnapshot != nullptr) _stoneSnapshot->applyToStone(cell->getStone().get());
}

}  // namespace vantrel::game
