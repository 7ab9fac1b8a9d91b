/*
 * Accepts flowers for which the slot lookup finds the colour of the stored stone.
 */
#include "vantrel/game/selector/FLOWER_STONES_BY_TYPE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/IFlowerColorSlots.h"

namespace vantrel::game::selector {

bool FLOWER_STONES_BY_TYPE::check(GameCell*, GameStone* stone) {
  // Without a lookup or a stored stone the selector accepts nothing.
  if (!stone || !_flowers || !_gameStone || stone->getStoneType() != StoneType::FLOWER) return false;
  // Index 0 is a valid slot; only a negative one refuses the flower.
  return _flowers->indexOfFlowerColor(_gameStone.get(), stone) >= 0;
}

std::uint64_t FLOWER_STONES_BY_TYPE::neededTraits() const { return traits::kind(StoneType::FLOWER->id()); }

}  // namespace vantrel::game::selector
