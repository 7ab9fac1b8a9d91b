/*
 * Tests only the kind, so covered inkwells pass too; neededTraits names that same kind and has to
 * follow any change to check.
 */
#include "vantrel/game/selector/INKWELL.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool INKWELL::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() == StoneType::INKWELL;
}

std::uint64_t INKWELL::neededTraits() const { return traits::kind(StoneType::INKWELL->id()); }

}  // namespace vantrel::game::selector
