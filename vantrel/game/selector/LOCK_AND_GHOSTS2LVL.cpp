/*
 * Takes locks at any level, but ghosts only from level 2: a ghost at level 1 is turned down.
 */
#include "vantrel/game/selector/LOCK_AND_GHOSTS2LVL.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool LOCK_AND_GHOSTS2LVL::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() == StoneType::LOCK || (stone->getStoneType() == StoneType::GHOST && stone->level() > 1);
}

}  // namespace vantrel::game::selector
