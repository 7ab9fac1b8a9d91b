/*
 * Accepts cells at exactly ice level 1 that are empty or whose stone is no barrier.
 */
#include "vantrel/game/selector/cells/SINGLE_ICE_CELLS.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector::cells {

bool SINGLE_ICE_CELLS::check(GameCell* cell) {
  return cell && cell->iceLevel == 1 && (!cell->getStone() || !cell->getStone()->isBarrier());
}

}  // namespace vantrel::game::selector::cells
