#include "vantrel/game/selector/SAND_ACTIVE_IDLE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/LayerTally.h"

namespace vantrel::game::selector {

bool SAND_ACTIVE_IDLE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->isSand() && !stone->isNet();
}

// No stone in sand: the idle view's walks end at once.
bool SAND_ACTIVE_IDLE::acceptsNothingNow() const { return sandTally.held == 0; }

}  // namespace vantrel::game::selector
