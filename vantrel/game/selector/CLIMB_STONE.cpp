#include "vantrel/game/selector/CLIMB_STONE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneTally.h"

namespace vantrel::game::selector {

bool CLIMB_STONE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->effect() == StoneEffect::CLIMB;
}

std::uint64_t CLIMB_STONE::neededTraits() const { return traits::CLIMB; }

// No stone shows the effect: the idle views' walks end at once.
bool CLIMB_STONE::acceptsNothingNow() const { return !StoneTally::mayShowEffect(StoneEffect::CLIMB); }

}  // namespace vantrel::game::selector
