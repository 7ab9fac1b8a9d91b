/*
 * Accepts cells not marked null for which isColumn answers true; a null pointer is rejected.
 */
#include "vantrel/game/selector/cells/COLUMN_CELLS.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector::cells {

bool COLUMN_CELLS::check(GameCell* cell) { return cell && !cell->isNull && cell->isColumn(); }

}  // namespace vantrel::game::selector::cells
