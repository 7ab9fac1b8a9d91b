/*
 * Accepts inked cells that are empty or whose stone is no barrier; isNull is not tested.
 */
#include "vantrel/game/selector/cells/DESTRUCTABLE_INK_CELLS.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector::cells {

bool DESTRUCTABLE_INK_CELLS::check(GameCell* cell) {
  return cell && cell->hasInk() && (!cell->getStone() || !cell->getStone()->isBarrier());
}

}  // namespace vantrel::game::selector::cells
