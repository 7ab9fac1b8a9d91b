/*
 * Applies the same refusals as BOSS_FIGHT_SPAWN_NO_MIRROR but has no column switch. Column places
 * are told by the stone's EMPTY_COLUMN kind, not by the cell's column data, so column health plays
 * no part.
 */
#include "vantrel/game/selector/BOSS_FIGHT_SPAWN_NO_MIRROR_COLUMN_AVAILABLE.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool BOSS_FIGHT_SPAWN_NO_MIRROR_COLUMN_AVAILABLE::check(GameCell* cell, GameStone* stone) {
  if (!stone) return false;
  if (!cell || cell->mirror) return false;
  if (stone->effect() == StoneEffect::KEY || stone->mark || !stone->notBlocked() || cell->inkLevel >= 1) return false;
  return stone->getStoneType()->regular || stone->getStoneType() == StoneType::EMPTY_COLUMN;
}

}  // namespace vantrel::game::selector
