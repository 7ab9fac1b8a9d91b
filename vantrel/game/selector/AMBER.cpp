/*
 * Accepts stones in amber; neededTraits names that same trait, so the two must change together.
 */
#include "vantrel/game/selector/AMBER.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

bool AMBER::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->isAmber();
}

std::uint64_t AMBER::neededTraits() const { return traits::AMBER; }

}  // namespace vantrel::game::selector
