#include "vantrel/game/selector/INK_ELEMENT_STONES.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

bool INK_ELEMENT_STONES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->isInkElement();
}

}  // namespace vantrel::game::selector
