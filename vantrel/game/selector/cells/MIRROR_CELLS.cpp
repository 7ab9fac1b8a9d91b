/*
 * Accepts cells that have their mirror set and are not marked null.
 */
#include "vantrel/game/selector/cells/MIRROR_CELLS.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector::cells {

bool MIRROR_CELLS::check(GameCell* cell) { return cell && !cell->isNull && cell->mirror; }

}  // namespace vantrel::game::selector::cells
