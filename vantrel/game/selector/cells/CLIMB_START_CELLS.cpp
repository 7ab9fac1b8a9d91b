/*
 * Accepts real cells whose climb data has the start type; cells without climb data are rejected
 * before the type is read.
 */
#include "vantrel/game/selector/cells/CLIMB_START_CELLS.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/stonesComponents/ClimbData.h"

namespace vantrel::game::selector::cells {

bool CLIMB_START_CELLS::check(GameCell* cell) {
  return cell && !cell->isNull && cell->climb && cell->climb->type == stonesComponents::ClimbData::TYPE_START;
}

}  // namespace vantrel::game::selector::cells
