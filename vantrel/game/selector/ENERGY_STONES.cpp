#include "vantrel/game/selector/ENERGY_STONES.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneTally.h"

namespace vantrel::game::selector {

bool ENERGY_STONES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->effect() == StoneEffect::ENERGY;
}

std::uint64_t ENERGY_STONES::neededTraits() const { return traits::ENERGY; }

// No stone shows the effect: the idle views' walks end at once.
bool ENERGY_STONES::acceptsNothingNow() const { return !StoneTally::mayShowEffect(StoneEffect::ENERGY); }

}  // namespace vantrel::game::selector
