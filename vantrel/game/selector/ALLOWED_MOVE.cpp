/*
 * Accepts a stone whose allowedMove flag is set, unless getStoneType() gives EMPTY; a null stone
 * is refused.
 */
#include "vantrel/game/selector/ALLOWED_MOVE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool ALLOWED_MOVE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() != StoneType::EMPTY && stone->allowedMove;
}

}  // namespace vantrel::game::selector
