/*
 * Turns the presence of motion data into a yes; no stone is asked for.
 */
#include "vantrel/game/selector/MOTION_CELLS.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector {

bool MOTION_CELLS::check(GameCell* cell) { return cell && cell->motionData; }

}  // namespace vantrel::game::selector
