#include "vantrel/game/selector/SAND.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

bool SAND::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->isSand();
}

}  // namespace vantrel::game::selector
