/*
 * Tests the match lock first, so it overrides ink on the cell too; an inked cell without a stone
 * still passes.
 */
#include "vantrel/game/selector/INK_FOR_CONTROLLER.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

bool INK_FOR_CONTROLLER::check(GameCell* cell) {
  if (!cell) return false;
  const auto& stone = cell->getStone();
  if (stone && stone->lockCombination) return false;
  // An ink element at level 1 passes, at level 2 it does not.
  return cell->hasInk() || (stone && stone->isInkElement() && stone->inkElementLevel < 2);
}

}  // namespace vantrel::game::selector
