/*
 * Accepts cells whose motion data is a portal entry with the id given at construction; cells
 * without motion data are rejected first.
 */
#include "vantrel/game/selector/cells/MOTION_PORTAL_IN.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/stonesComponents/MotionData.h"

namespace vantrel::game::selector::cells {

bool MOTION_PORTAL_IN::check(GameCell* cell) {
  return cell && cell->motionData && cell->motionData->motionType == stonesComponents::MotionData::TYPE_PORTAL_IN &&
         cell->motionData->id == _id;
}

}  // namespace vantrel::game::selector::cells
