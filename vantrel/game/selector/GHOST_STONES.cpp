/*
 * Turns down ghosts at level 0; the count limit is not applied in check but left to the
 * selection's walk.
 */
#include "vantrel/game/selector/GHOST_STONES.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool GHOST_STONES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() == StoneType::GHOST && stone->getLevel() > 0;
}

std::uint64_t GHOST_STONES::neededTraits() const { return traits::kind(StoneType::GHOST->id()); }

}  // namespace vantrel::game::selector
