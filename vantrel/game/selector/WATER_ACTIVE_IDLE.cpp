#include "vantrel/game/selector/WATER_ACTIVE_IDLE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneTally.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool WATER_ACTIVE_IDLE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() == StoneType::WATER && stone->level() >= 1 && stone->amberLevel < 1;
}

// No stone has the kind: the idle views' walks end at once.
bool WATER_ACTIVE_IDLE::acceptsNothingNow() const { return !StoneTally::mayHoldKind(StoneType::WATER); }

}  // namespace vantrel::game::selector
