/*
 * Accepts real cells whose stone has a type other than motion; an empty cell is rejected, as it
 * has no type to compare.
 */
#include "vantrel/game/selector/cells/ALL_MOTION_CONTROLLER.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector::cells {

bool ALL_MOTION_CONTROLLER::check(GameCell* cell) {
  if (!cell || cell->isNull) return false;
  const auto& stone = cell->getStone();
  return stone && stone->stoneType() != StoneType::MOTION;
}

}  // namespace vantrel::game::selector::cells
