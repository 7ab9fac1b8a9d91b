/*
 * Asks for the ice cream effect and the stone's own leave to move, so one that is held fast fails.
 */
#include "vantrel/game/selector/ICE_CREAM_MOVABLE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::game::selector {

bool ICE_CREAM_MOVABLE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->effect() == StoneEffect::ICE_CREAM && stone->isMovable();
}

}  // namespace vantrel::game::selector
