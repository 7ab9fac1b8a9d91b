/*
 * Accepts cells flagged isRuneEscape, without asking whether they are marked null.
 */
#include "vantrel/game/selector/cells/RUNE_ESCAPE.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector::cells {

bool RUNE_ESCAPE::check(GameCell* cell) { return cell && cell->isRuneEscape; }

}  // namespace vantrel::game::selector::cells
