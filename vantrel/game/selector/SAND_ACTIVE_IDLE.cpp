#include "vantrel/game/selector/SAND_ACTIVE_IDLE.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

bool SAND_ACTIVE_IDLE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->isSand() && !stone->isNet();
}

}  // namespace vantrel::game::selector
