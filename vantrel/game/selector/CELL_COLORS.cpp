/*
 * Accepts a cell coloured LIGHT or DARKNESS; a null cell or any other colour value is refused.
 */
#include "vantrel/game/selector/CELL_COLORS.h"

#include "vantrel/game/CellColor.h"
#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector {

bool CELL_COLORS::check(GameCell* cell, GameStone*) {
  return cell && (cell->cellColor == CellColor::LIGHT || cell->cellColor == CellColor::DARKNESS);
}

}  // namespace vantrel::game::selector
