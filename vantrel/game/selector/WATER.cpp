/*
 * Accepts water stones of whatever level, rejects a null stone and leaves the cell argument
 * unread.
 */
#include "vantrel/game/selector/WATER.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool WATER::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() == StoneType::WATER;
}

// Builds the mask from the water type's own id, so it names the same kind that check compares
// against.
std::uint64_t WATER::neededTraits() const { return traits::kind(StoneType::WATER->id()); }

}  // namespace vantrel::game::selector
