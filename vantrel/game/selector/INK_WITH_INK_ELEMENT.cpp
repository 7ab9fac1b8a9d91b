/*
 * Either sign is enough: an inked cell passes with no stone, an ink element with no cell.
 */
#include "vantrel/game/selector/INK_WITH_INK_ELEMENT.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

bool INK_WITH_INK_ELEMENT::check(GameCell* cell, GameStone* stone) {
  if (cell && cell->hasInk()) return true;
  return stone && stone->isInkElement();
}

}  // namespace vantrel::game::selector
