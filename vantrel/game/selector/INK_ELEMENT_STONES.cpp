/*
 * Accepts any kind of stone under an ink element, which is why neededTraits gives the layer bit
 * and no kind.
 */
#include "vantrel/game/selector/INK_ELEMENT_STONES.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

bool INK_ELEMENT_STONES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->isInkElement();
}

std::uint64_t INK_ELEMENT_STONES::neededTraits() const { return traits::INK_ELEMENT; }

}  // namespace vantrel::game::selector
