/*
 * Narrows the movable test by one kind: crafts are turned down even when their rules let them
 * move.
 */
#include "vantrel/game/selector/MOVABLE_FOR_BLINK.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool MOVABLE_FOR_BLINK::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->isMovable() && stone->stoneType() != StoneType::CRAFT;
}

}  // namespace vantrel::game::selector
