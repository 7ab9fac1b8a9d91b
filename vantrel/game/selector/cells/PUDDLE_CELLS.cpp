/*
 * Accepts cells with a puddle level above zero, whatever stone covers them.
 */
#include "vantrel/game/selector/cells/PUDDLE_CELLS.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector::cells {

bool PUDDLE_CELLS::check(GameCell* cell) { return cell && cell->puddleLevel > 0; }

}  // namespace vantrel::game::selector::cells
