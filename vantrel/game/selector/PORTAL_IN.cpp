/*
 * Reads the cell's motion data alone: an entry passes while keyCount is above zero, whatever stone
 * stands there, or none.
 */
#include "vantrel/game/selector/PORTAL_IN.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/stonesComponents/MotionData.h"

namespace vantrel::game::selector {

bool PORTAL_IN::check(GameCell* cell, GameStone*) {
  if (!cell || !cell->motionData) return false;
  return cell->motionData->motionType == stonesComponents::MotionData::TYPE_PORTAL_IN && cell->motionData->keyCount > 0;
}

}  // namespace vantrel::game::selector
