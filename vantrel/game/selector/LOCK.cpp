/*
 * Accepts lock kinds through getStoneType; a missing stone is rejected before it is read.
 */
#include "vantrel/game/selector/LOCK.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool LOCK::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() == StoneType::LOCK;
}

}  // namespace vantrel::game::selector
