/*
 * Shares one chain of tests between two modes; _allowMoving loosens the cell test and the match
 * lock.
 */
#include "vantrel/game/selector/REGULAR_CHEST.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool REGULAR_CHEST::check(GameCell* cell, GameStone* stone) {
  if (!stone) return false;
  // With _allowMoving the cell is not read, so a null one passes.
  if (!_allowMoving && (!cell || cell->chestSpawnLocked)) return false;
  if (stone->spawn()) return false;
  const StoneType* own = stone->getStoneType();
  if (!own->regular || stone->effect() != StoneEffect::NONE || stone->mark) return false;
  if (stone->isNet() || stone->isAmber() || stone->isSand() || stone->isInkElement()) return false;
  if (excluded().find(own) != excluded().end()) return false;
  // A moving stone passes even with lockCombination set; a resting one needs it clear.
  if (_allowMoving && stone->isMoving) return true;
  return !stone->lockCombination;
}

}  // namespace vantrel::game::selector
