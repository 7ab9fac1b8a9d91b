/*
 * Reads the cell alone, so a mirror counts even without a stone.
 */
#include "vantrel/game/selector/MIRROR_STONES.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector {

bool MIRROR_STONES::check(GameCell* cell, GameStone*) { return cell && cell->mirror; }

}  // namespace vantrel::game::selector
