/*
 * Accepts by kind alone; check and neededTraits must name the same kind, or boards holding
 * accepted stones could be skipped.
 */
#include "vantrel/game/selector/GLASS.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool GLASS::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() == StoneType::GLASS;
}

std::uint64_t GLASS::neededTraits() const { return traits::kind(StoneType::GLASS->id()); }

}  // namespace vantrel::game::selector
