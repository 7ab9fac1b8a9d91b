/*
 * Routes virtual calls to the inline test, which builds the stone's rules itself.
 */
#include "vantrel/game/selector/FALLABLE.h"

namespace vantrel::game::selector {

bool FALLABLE::check(GameCell* cell, GameStone* stone) { return test(cell, stone); }

}  // namespace vantrel::game::selector
