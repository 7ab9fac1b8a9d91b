#include "vantrel/game/selector/DELAYED_EXPLOSION.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stones/RegularStoneInfo.h"

namespace vantrel::game::selector {

bool DELAYED_EXPLOSION::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return !stone->lockCombination && stone->stoneType() != StoneType::EMPTY && stone->isDelayedExplosion();
}

// Only a regular stone's rules wait, with their delayed flag set: most
// cascade ends find no flag set on any board.
bool DELAYED_EXPLOSION::acceptsNothingNow() const { return stones::RegularStoneInfo::delayedCount() == 0; }

}  // namespace vantrel::game::selector
