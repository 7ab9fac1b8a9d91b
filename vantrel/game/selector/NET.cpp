/*
 * Accepts a stone that is netted or of kind EMPTY_NET; neededTraits() joins one trait for each of
 * these two ways in.
 */
#include "vantrel/game/selector/NET.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool NET::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->isNet() || stone->stoneType() == StoneType::EMPTY_NET;
}

std::uint64_t NET::neededTraits() const { return traits::NET | traits::kind(StoneType::EMPTY_NET->id()); }

}  // namespace vantrel::game::selector
