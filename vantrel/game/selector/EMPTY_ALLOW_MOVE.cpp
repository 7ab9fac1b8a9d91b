/*
 * Gives the inline test a virtual entry, so both ways of asking share one rule.
 */
#include "vantrel/game/selector/EMPTY_ALLOW_MOVE.h"

namespace vantrel::game::selector {

bool EMPTY_ALLOW_MOVE::check(GameCell* cell, GameStone* stone) { return test(cell, stone); }

}  // namespace vantrel::game::selector
