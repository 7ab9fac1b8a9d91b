/*
 * Treats the cell and its pivot neighbour as corners of a box and tests whether the target lies
 * inside, edges included.
 */
#include "vantrel/game/selector/PORTAL_IN_AREA.h"

#include <algorithm>

#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/stonesComponents/MotionData.h"

namespace vantrel::game::selector {

bool PORTAL_IN_AREA::check(GameCell* cell) {
  if (!cell || !_targetCell || !cell->motionData) return false;
  if (cell->motionData->motionType != stonesComponents::MotionData::TYPE_PORTAL_IN) return false;
  const Direction* pivot = cell->motionData->portalPivot;
  const int x = cell->posX(), y = cell->posY();
  // Without a pivot the box is the cell itself; with x 4 and a pivot x of -1 it spans columns 3 to
  // 4.
  const int nx = pivot ? x + pivot->x() : x, ny = pivot ? y + pivot->y() : y;
  const int tx = _targetCell->posX(), ty = _targetCell->posY();
  return tx >= std::min(x, nx) && tx <= std::max(x, nx) && ty >= std::min(y, ny) && ty <= std::max(y, ny);
}

}  // namespace vantrel::game::selector
