/*
 * Reads the cell alone, so ice counts even without a stone.
 */
#include "vantrel/game/selector/ICE.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector {

bool ICE::check(GameCell* cell, GameStone*) { return cell && cell->iceLevel > 0; }

}  // namespace vantrel::game::selector
