/*
 * Accepts cells not marked null for which isPlatform answers true; a null pointer is rejected.
 */
#include "vantrel/game/selector/cells/PLATFORM_CELLS.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector::cells {

bool PLATFORM_CELLS::check(GameCell* cell) { return cell && !cell->isNull && cell->isPlatform(); }

}  // namespace vantrel::game::selector::cells
