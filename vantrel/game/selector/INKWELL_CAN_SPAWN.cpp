/*
 * Rejects inkwells under amber, sand or an ink element; a net is deliberately absent from the
 * tests, so netted ones pass.
 */
#include "vantrel/game/selector/INKWELL_CAN_SPAWN.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool INKWELL_CAN_SPAWN::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() == StoneType::INKWELL && !stone->isAmber() && !stone->isSand() && !stone->isInkElement();
}

}  // namespace vantrel::game::selector
