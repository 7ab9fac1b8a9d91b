/*
 * Recognises chests by kind, both stone by stone and as a trait mask.
 */
#include "vantrel/game/selector/CHEST_STONE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool CHEST_STONE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() == StoneType::CHEST;
}

// Keep in step with check: a caller that filters by this mask would otherwise pass over chests.
std::uint64_t CHEST_STONE::neededTraits() const { return traits::kind(StoneType::CHEST->id()); }

}  // namespace vantrel::game::selector
