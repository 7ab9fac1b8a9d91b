/*
 * Accepts whatever it is handed, even a null pointer, without reading it.
 */
#include "vantrel/game/selector/cells/ALL_CELLS_ABS.h"

namespace vantrel::game::selector::cells {

bool ALL_CELLS_ABS::check(GameCell*) { return true; }

}  // namespace vantrel::game::selector::cells
