/*
 * Requires a cell even for regular stones, unlike BOSS_FIGHT_SPAWN, whose static columnRule it
 * borrows for other kinds.
 */
#include "vantrel/game/selector/BOSS_FIGHT_SPAWN_NO_MIRROR.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/BOSS_FIGHT_SPAWN.h"

namespace vantrel::game::selector {

bool BOSS_FIGHT_SPAWN_NO_MIRROR::check(GameCell* cell, GameStone* stone) {
  if (!stone) return false;
  if (!cell || cell->mirror) return false;
  // These refusals come before the column rule, so they rule out stones on column cells too.
  if (stone->effect() == StoneEffect::KEY || stone->mark || !stone->notBlocked() || cell->inkLevel >= 1) return false;
  if (stone->getStoneType()->regular) return true;
  return _columnSelect && BOSS_FIGHT_SPAWN::columnRule(cell);
}

}  // namespace vantrel::game::selector
