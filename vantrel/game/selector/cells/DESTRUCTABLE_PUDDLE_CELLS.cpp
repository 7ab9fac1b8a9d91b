/*
 * Accepts cells with a puddle level above zero, provided they are empty or their stone is no
 * barrier.
 */
#include "vantrel/game/selector/cells/DESTRUCTABLE_PUDDLE_CELLS.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector::cells {

bool DESTRUCTABLE_PUDDLE_CELLS::check(GameCell* cell) {
  return cell && cell->puddleLevel > 0 && (!cell->getStone() || !cell->getStone()->isBarrier());
}

}  // namespace vantrel::game::selector::cells
