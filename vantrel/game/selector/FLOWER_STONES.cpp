#include "vantrel/game/selector/FLOWER_STONES.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneTally.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool FLOWER_STONES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() == StoneType::FLOWER;
}

// No stone has the kind: the idle views' walks end at once.
bool FLOWER_STONES::acceptsNothingNow() const { return !StoneTally::mayHoldKind(StoneType::FLOWER); }

}  // namespace vantrel::game::selector
