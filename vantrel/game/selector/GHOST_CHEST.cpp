/*
 * Needs both a cell and a stone: an open cell with nothing on it is rejected before the cell is
 * read.
 */
#include "vantrel/game/selector/GHOST_CHEST.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool GHOST_CHEST::check(GameCell* cell, GameStone* stone) {
  if (!stone) return false;
  return cell && cell->isAvailableForGhost() && stone->stoneType() != StoneType::GHOST && !stone->spawn();
}

}  // namespace vantrel::game::selector
