/*
 * Accepts cells that hold a stone; unlike ALL_REAL_CELLS, it does not test isNull.
 */
#include "vantrel/game/selector/cells/ALL_CELLS.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector::cells {

bool ALL_CELLS::check(GameCell* cell) { return cell && cell->getStone(); }

}  // namespace vantrel::game::selector::cells
