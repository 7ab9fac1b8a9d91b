/*
 * Accepts a cell that still has health in a column that stands.
 */
#include "vantrel/game/selector/COLUMN_WORK_STONE.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/stonesComponents/ColumnData.h"

namespace vantrel::game::selector {

bool COLUMN_WORK_STONE::check(GameCell* cell, GameStone*) {
  if (!cell || cell->isNull || !cell->columnData || cell->columnData->desroyed) return false;
  // Health is asked for this cell, so a standing column can have cells that fail here.
  return cell->columnData->cellHealth(cell) > 0;
}

}  // namespace vantrel::game::selector
