/*
 * Reads the cell alone, so ink counts even without a stone.
 */
#include "vantrel/game/selector/INK.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector {

bool INK::check(GameCell* cell, GameStone*) { return cell && cell->hasInk(); }

}  // namespace vantrel::game::selector
