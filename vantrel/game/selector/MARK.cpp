/*
 * Accepts marked stones of any kind, so neededTraits names the mark bit and no kind.
 */
#include "vantrel/game/selector/MARK.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

bool MARK::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->mark;
}

std::uint64_t MARK::neededTraits() const { return traits::MARK; }

}  // namespace vantrel::game::selector
