/*
 * Rules out the cell first, then tests the stone; a missing cell is refused.
 */
#include "vantrel/game/selector/BOSS_FIGHT_SPAWN_ICE.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool BOSS_FIGHT_SPAWN_ICE::check(GameCell* cell, GameStone* stone) {
  if (!stone) return false;
  // The limit is exclusive: with _iceLevel 2, ice at 0 or 1 passes and ice at 2 is refused.
  if (!cell || cell->mirror || cell->iceLevel >= _iceLevel) return false;
  return stone->effect() != StoneEffect::KEY && !stone->mark && !stone->isNet() && !stone->isAmber() &&
         !stone->isSand() && !stone->isInkElement() && stone->getStoneType()->regular;
}

}  // namespace vantrel::game::selector
