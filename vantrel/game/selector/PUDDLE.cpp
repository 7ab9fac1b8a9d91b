/*
 * A level above zero is enough, with or without a stone.
 */
#include "vantrel/game/selector/PUDDLE.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector {

bool PUDDLE::check(GameCell* cell, GameStone*) { return cell && cell->puddleLevel > 0; }

}  // namespace vantrel::game::selector
