/*
 * Applies its gates in turn: a movable stone, a bonus on it or on its swap partner, then the
 * cell's colour.
 */
#include "vantrel/game/selector/BONUS_COLORS_FOR_SQUARE.h"

#include "vantrel/game/CellColor.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::game::selector {

bool BONUS_COLORS_FOR_SQUARE::check(GameCell* cell, GameStone* stone) {
  if (!stone) return false;
  if (!cell || !stone->isMovable()) return false;
  if (!StoneEffect::isBonus(stone->effect()) && !(_otherStone && StoneEffect::isBonus(_otherStone->effect())))
    return false;
  // An uncoloured cell is refused here, whereas BONUS_NO_SWIPE accepts one.
  if (!cell->cellColor) return false;
  return cell->cellColor == (_player ? CellColor::LIGHT : CellColor::DARKNESS);
}

}  // namespace vantrel::game::selector
