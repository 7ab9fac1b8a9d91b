/*
 * Tests the stone's kind and effect first, then lets the cell's colour decide.
 */
#include "vantrel/game/selector/BONUS_NO_SWIPE.h"

#include "vantrel/game/CellColor.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool BONUS_NO_SWIPE::check(GameCell* cell, GameStone* stone) {
  if (!stone) return false;
  if (stone->stoneType() == StoneType::EMPTY) return false;
  const StoneEffect* effect = stone->effect();
  if (!StoneEffect::isBonus(effect) || effect == StoneEffect::SWIPE) return false;
  // A missing or uncoloured cell sets no limit; a coloured one must be LIGHT for the player and
  // DARKNESS otherwise.
  if (!cell || !cell->cellColor) return true;
  return cell->cellColor == (_player ? CellColor::LIGHT : CellColor::DARKNESS);
}

}  // namespace vantrel::game::selector
