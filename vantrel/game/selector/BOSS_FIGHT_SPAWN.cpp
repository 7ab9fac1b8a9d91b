/*
 * Turns away key, marked and held stones first, then accepts regular kinds outright. Other kinds
 * can pass only through columnRule, which BOSS_FIGHT_SPAWN_NO_MIRROR shares.
 */
#include "vantrel/game/selector/BOSS_FIGHT_SPAWN.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/ColumnData.h"

namespace vantrel::game::selector {

bool BOSS_FIGHT_SPAWN::check(GameCell* cell, GameStone* stone) {
  if (!stone) return false;
  if (stone->effect() == StoneEffect::KEY || stone->mark) return false;
  if (stone->isNet() || stone->isAmber() || stone->isSand() || stone->isInkElement()) return false;
  if (stone->getStoneType()->regular) return true;
  return _columnSelect && columnRule(cell);
}

bool BOSS_FIGHT_SPAWN::columnRule(GameCell* cell) {
  if (!cell || !cell->isColumn()) return false;
  // A destroyed column passes without its health being asked; otherwise the health on this cell
  // must not be 0.
  return cell->columnData->desroyed || cell->columnData->cellHealth(cell) != 0;
}

}  // namespace vantrel::game::selector
