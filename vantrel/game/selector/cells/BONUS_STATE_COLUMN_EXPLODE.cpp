/*
 * Accepts cells whose column is not destroyed and reports health above zero for that very cell;
 * cells without column data are rejected first.
 */
#include "vantrel/game/selector/cells/BONUS_STATE_COLUMN_EXPLODE.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/stonesComponents/ColumnData.h"

namespace vantrel::game::selector::cells {

bool BONUS_STATE_COLUMN_EXPLODE::check(GameCell* cell) {
  if (!cell || !cell->columnData || cell->columnData->desroyed) return false;
  return cell->columnData->cellHealth(cell) > 0;
}

}  // namespace vantrel::game::selector::cells
