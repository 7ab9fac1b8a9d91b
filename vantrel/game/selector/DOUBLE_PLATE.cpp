/*
 * Accepts plates of level 2 or more.
 */
#include "vantrel/game/selector/DOUBLE_PLATE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool DOUBLE_PLATE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() == StoneType::PLATE && stone->getLevel() > 1;
}

// The mask covers the kind only: a level 1 plate has the trait and is still refused by check.
std::uint64_t DOUBLE_PLATE::neededTraits() const { return traits::kind(StoneType::PLATE->id()); }

}  // namespace vantrel::game::selector
