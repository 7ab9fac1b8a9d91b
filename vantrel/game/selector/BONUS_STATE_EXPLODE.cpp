/*
 * Passes on the verdict of BONUS unchanged, under its own type.
 */
#include "vantrel/game/selector/BONUS_STATE_EXPLODE.h"

namespace vantrel::game::selector {

bool BONUS_STATE_EXPLODE::check(GameCell* cell, GameStone* stone) { return BONUS::check(cell, stone); }

}  // namespace vantrel::game::selector
