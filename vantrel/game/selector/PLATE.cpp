/*
 * Matches a single kind; neededTraits() names that same kind as a trait, so the two methods must
 * change together.
 */
#include "vantrel/game/selector/PLATE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool PLATE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() == StoneType::PLATE;
}

std::uint64_t PLATE::neededTraits() const { return traits::kind(StoneType::PLATE->id()); }

}  // namespace vantrel::game::selector
