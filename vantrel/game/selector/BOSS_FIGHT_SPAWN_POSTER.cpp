/*
 * Tests the cell for an active poster and its ice, then the stone.
 */
#include "vantrel/game/selector/BOSS_FIGHT_SPAWN_POSTER.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool BOSS_FIGHT_SPAWN_POSTER::check(GameCell* cell, GameStone* stone) {
  if (!stone) return false;
  // Ice must be strictly below the limit: with _iceLevel 1, a cell at 1 is refused.
  if (!cell || !cell->activePoster || cell->iceLevel >= _iceLevel) return false;
  return stone->effect() != StoneEffect::KEY && !stone->mark && stone->notBlocked() && stone->getStoneType()->regular;
}

}  // namespace vantrel::game::selector
