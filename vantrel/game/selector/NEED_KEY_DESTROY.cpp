/*
 * Refuses a null stone before takes() receives it by reference.
 */
#include "vantrel/game/selector/NEED_KEY_DESTROY.h"

namespace vantrel::game::selector {

bool NEED_KEY_DESTROY::check(GameCell* cell, GameStone* stone) { return stone && takes(cell, *stone); }

}  // namespace vantrel::game::selector
