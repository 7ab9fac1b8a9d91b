/*
 * Filters in stages: the cell and spawn state, the kind and effect, the layers, the excluded
 * kinds, and last the match and explosion state.
 */
#include "vantrel/game/selector/REGULAR_BONUS_CHEST.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool REGULAR_BONUS_CHEST::check(GameCell* cell, GameStone* stone) {
  if (!stone) return false;
  // A null cell is refused as well, since its chest lock cannot be read.
  if (!cell || cell->chestSpawnLocked || stone->spawn()) return false;
  const StoneType* own = stone->getStoneType();
  if (!own->regular) return false;
  const StoneEffect* e = stone->effect();
  if (e != StoneEffect::BOMB && e != StoneEffect::HORIZONTAL && e != StoneEffect::VERTICAL &&
      e != StoneEffect::DIAGONAL && e != StoneEffect::SQUARE)
    return false;
  if (stone->mark || (stone->isNet() || stone->isAmber() || stone->isSand() || stone->isInkElement())) return false;
  // Only the key counts: a kind mapped to false is excluded too.
  if (excluded().find(own) != excluded().end()) return false;
  return !stone->lockCombination && !stone->isDelayedExplosion();
}

}  // namespace vantrel::game::selector
