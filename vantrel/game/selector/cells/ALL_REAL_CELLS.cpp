/*
 * Accepts cells that are not marked null and hold a stone, so empty cells fail.
 */
#include "vantrel/game/selector/cells/ALL_REAL_CELLS.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector::cells {

bool ALL_REAL_CELLS::check(GameCell* cell) { return cell && !cell->isNull && cell->getStone(); }

}  // namespace vantrel::game::selector::cells
