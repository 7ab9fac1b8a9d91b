/*
 * Asks the stone alone, whatever its cell, and names SAND as the trait it needs.
 */
#include "vantrel/game/selector/SAND.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

bool SAND::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->isSand();
}

std::uint64_t SAND::neededTraits() const { return traits::SAND; }

}  // namespace vantrel::game::selector
