/*
 * Matches a ghost by exact level, so a ghost above or below the one given is turned down.
 */
#include "vantrel/game/selector/GHOST_BY_LEVEL.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool GHOST_BY_LEVEL::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() == StoneType::GHOST && stone->getLevel() == _level;
}

}  // namespace vantrel::game::selector
