/*
 * Accepts inked cells even under a barrier, which DESTRUCTABLE_INK_CELLS would reject.
 */
#include "vantrel/game/selector/cells/INK_CELLS.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector::cells {

bool INK_CELLS::check(GameCell* cell) { return cell && cell->hasInk(); }

}  // namespace vantrel::game::selector::cells
