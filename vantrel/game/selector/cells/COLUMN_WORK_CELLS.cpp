/*
 * Accepts real cells whose column is present and not destroyed; unlike BONUS_STATE_COLUMN_EXPLODE,
 * it ignores the cell's health.
 */
#include "vantrel/game/selector/cells/COLUMN_WORK_CELLS.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/stonesComponents/ColumnData.h"

namespace vantrel::game::selector::cells {

bool COLUMN_WORK_CELLS::check(GameCell* cell) {
  return cell && !cell->isNull && cell->columnData && !cell->columnData->desroyed;
}

}  // namespace vantrel::game::selector::cells
