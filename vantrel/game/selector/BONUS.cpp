/*
 * Accepts a stone whose effect counts as a bonus, unless stoneType() is EMPTY. BONUS_STATE_EXPLODE
 * forwards to this check.
 */
#include "vantrel/game/selector/BONUS.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool BONUS::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() != StoneType::EMPTY && StoneEffect::isBonus(stone->effect());
}

}  // namespace vantrel::game::selector
