/*
 * Decides whether a bonus may destroy a stone; the rule sits in the virtual checkStone, which
 * needs no cell.
 */
#include "vantrel/game/selector/DESTRUCTIBLE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool DESTRUCTIBLE::check(GameCell*, GameStone* stone) { return checkStone(stone); }

bool DESTRUCTIBLE::checkStone(GameStone* stone) {
  if (!stone || stone->skipInBonusSelector) return false;
  // Each of these three states refuses every kind but SWIPE; skipInBonusSelector above refuses a
  // swipe too.
  if (stone->isDelayedExplosion() || stone->lockExplode || stone->isIndestructible())
    return stone->stoneType() == StoneType::SWIPE;
  return true;
}

}  // namespace vantrel::game::selector
