/*
 * Accepts cells with a teleport entry or exit id above zero; either one is enough.
 */
#include "vantrel/game/selector/cells/TELEPORT_CELLS.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector::cells {

bool TELEPORT_CELLS::check(GameCell* cell) { return cell && (cell->teleportInId > 0 || cell->teleportOutId > 0); }

}  // namespace vantrel::game::selector::cells
