#pragma once

#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stones/PlainRules.h"

namespace vantrel::game {

// CombinationFinder::readMovePlace of one of the board copy's plain places
// (a plain cell and stone under the regular rules): inlined, as the move
// list's pass over the places takes it for nearly every place.
inline unsigned plainMovePlace(GameCell& cell, GameStone& stone, const StoneType* type, GameStone*& out) {
  using F = CombinationFinder;
  unsigned b = F::PLACE_CELL;
  if (stones::holdsSwapblocks(cell)) [[unlikely]]
    b |= F::swapBlockBits(cell);
  out = cell.isNull ? nullptr : &stone;
  b |= cell.isNull ? 0u : unsigned{F::PLACE_STONE};
  if (stone.allowedMove && stone.notBlocked()) b |= F::PLACE_MOVABLE;
  if (type == StoneType::ICE_CREAM) b |= F::PLACE_ICE_CREAM;
  return b;
}

}  // namespace vantrel::game
