/*
 * Accepts fish by kind, in check and in the trait mask alike.
 */
#include "vantrel/game/selector/FISH.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool FISH::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() == StoneType::FISH;
}

// Built from the same kind as check compares with; the two must change together.
std::uint64_t FISH::neededTraits() const { return traits::kind(StoneType::FISH->id()); }

}  // namespace vantrel::game::selector
