#include "vantrel/game/selector/ENERGY_STONES.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::game::selector {

bool ENERGY_STONES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->effect() == StoneEffect::ENERGY;
}

std::uint64_t ENERGY_STONES::neededTraits() const { return traits::ENERGY; }

}  // namespace vantrel::game::selector
