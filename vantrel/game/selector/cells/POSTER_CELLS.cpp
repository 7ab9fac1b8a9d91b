/*
 * Accepts cells that have a poster attached and are not marked null.
 */
#include "vantrel/game/selector/cells/POSTER_CELLS.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector::cells {

bool POSTER_CELLS::check(GameCell* cell) { return cell && !cell->isNull && cell->poster != nullptr; }

}  // namespace vantrel::game::selector::cells
