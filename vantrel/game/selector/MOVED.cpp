/*
 * Accepts a stone by its kind and its non-empty movePath; the cell is ignored and null refused.
 */
#include "vantrel/game/selector/MOVED.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool MOVED::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() != StoneType::EMPTY && !stone->movePath.empty();
}

}  // namespace vantrel::game::selector
