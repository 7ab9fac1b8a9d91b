/*
 * Accepts cells at exactly ice level 3 that are empty or whose stone is no barrier.
 */
#include "vantrel/game/selector/cells/TRIPLE_ICE_CELLS.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector::cells {

bool TRIPLE_ICE_CELLS::check(GameCell* cell) {
  return cell && cell->iceLevel == 3 && (!cell->getStone() || !cell->getStone()->isBarrier());
}

}  // namespace vantrel::game::selector::cells
