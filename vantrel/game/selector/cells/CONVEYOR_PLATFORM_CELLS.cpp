/*
 * Accepts real cells that pass either the conveyor or the platform test; one of the two is enough.
 */
#include "vantrel/game/selector/cells/CONVEYOR_PLATFORM_CELLS.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector::cells {

bool CONVEYOR_PLATFORM_CELLS::check(GameCell* cell) {
  return cell && !cell->isNull && (cell->isConveyor() || cell->isPlatform());
}

}  // namespace vantrel::game::selector::cells
