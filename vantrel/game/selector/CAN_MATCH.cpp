/*
 * Passes on the canMatch flag of the stone's kind, which must not be null here.
 */
#include "vantrel/game/selector/CAN_MATCH.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool CAN_MATCH::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType()->canMatch;
}

}  // namespace vantrel::game::selector
