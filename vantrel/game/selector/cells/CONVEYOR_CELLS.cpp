/*
 * Accepts cells not marked null for which isConveyor answers true; a null pointer is rejected.
 */
#include "vantrel/game/selector/cells/CONVEYOR_CELLS.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector::cells {

bool CONVEYOR_CELLS::check(GameCell* cell) { return cell && !cell->isNull && cell->isConveyor(); }

}  // namespace vantrel::game::selector::cells
