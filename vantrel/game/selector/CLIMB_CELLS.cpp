/*
 * Accepts a cell whose climb data exists and is active; a cell without climb data is simply
 * refused.
 */
#include "vantrel/game/selector/CLIMB_CELLS.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/stonesComponents/ClimbData.h"

namespace vantrel::game::selector {

bool CLIMB_CELLS::check(GameCell* cell, GameStone*) { return cell && cell->climb && cell->climb->active; }

}  // namespace vantrel::game::selector
