/*
 * Takes milk at any stage and under any layer; the kind bit in neededTraits must keep matching the
 * kind tested in check.
 */
#include "vantrel/game/selector/MILK_STONES.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool MILK_STONES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() == StoneType::MILK;
}

std::uint64_t MILK_STONES::neededTraits() const { return traits::kind(StoneType::MILK->id()); }

}  // namespace vantrel::game::selector
