/*
 * Accepts cells coloured LIGHT; a null pointer is rejected, but isNull is not tested.
 */
#include "vantrel/game/selector/cells/CELL_COLOR_1.h"

#include "vantrel/game/CellColor.h"
#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector::cells {

bool CELL_COLOR_1::check(GameCell* cell) { return cell && cell->cellColor == CellColor::LIGHT; }

}  // namespace vantrel::game::selector::cells
