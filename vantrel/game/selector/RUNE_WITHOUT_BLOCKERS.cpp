/*
 * Requires both the kind's rune flag and notBlocked(); TARGET_UNDER_RUNE picks its runes with this
 * selector.
 */
#include "vantrel/game/selector/RUNE_WITHOUT_BLOCKERS.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool RUNE_WITHOUT_BLOCKERS::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType()->rune && stone->notBlocked();
}

}  // namespace vantrel::game::selector
