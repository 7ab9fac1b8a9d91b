/*
 * Accepts cells not marked null for which hasSwapblocks answers true; a null pointer is rejected.
 */
#include "vantrel/game/selector/cells/SWAPBLOCK_CELLS.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector::cells {

bool SWAPBLOCK_CELLS::check(GameCell* cell) { return cell && !cell->isNull && cell->hasSwapblocks(); }

}  // namespace vantrel::game::selector::cells
