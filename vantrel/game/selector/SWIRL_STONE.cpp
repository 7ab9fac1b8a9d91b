#include "vantrel/game/selector/SWIRL_STONE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneTally.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool SWIRL_STONE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() == StoneType::SWIRL;
}

std::uint64_t SWIRL_STONE::neededTraits() const { return traits::kind(StoneType::SWIRL->id()); }

// No stone has the kind: the idle views' walks end at once.
bool SWIRL_STONE::acceptsNothingNow() const { return !StoneTally::mayHoldKind(StoneType::SWIRL); }

}  // namespace vantrel::game::selector
