/*
 * Compares getStoneType, not stoneType, with the horn kind, and rejects a null stone first.
 */
#include "vantrel/game/selector/HORN_STONES.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool HORN_STONES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() == StoneType::HORN;
}

}  // namespace vantrel::game::selector
