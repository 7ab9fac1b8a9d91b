#include "vantrel/game/selector/ANIMATED_STONES.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/LayerTally.h"
#include "vantrel/game/StoneTally.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool ANIMATED_STONES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() == StoneType::GHOST || stone->mark ||
         (stone->getStoneType() == StoneType::CHEST && stone->getLevel() == 3);
}

// No ghost, no chest and no marked stone: the idle view's walks end at once.
// The rules' kind is the stored one, which the tally counts.
bool ANIMATED_STONES::acceptsNothingNow() const {
  return !StoneTally::mayHoldKind(StoneType::GHOST) && !StoneTally::mayHoldKind(StoneType::CHEST) &&
         markTally.held == 0;
}

}  // namespace vantrel::game::selector
