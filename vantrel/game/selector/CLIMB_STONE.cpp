#include "vantrel/game/selector/CLIMB_STONE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::game::selector {

bool CLIMB_STONE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->effect() == StoneEffect::CLIMB;
}

std::uint64_t CLIMB_STONE::neededTraits() const { return traits::CLIMB; }

}  // namespace vantrel::game::selector
