/*
 * Asks for the layers first, then compares the stone's type with the kinds that block by
 * themselves. BLOCKERS_CAMERA and BLOCKERS_CELLS build on this check, so a change here reaches
 * both.
 */
#include "vantrel/game/selector/BLOCKERS.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool BLOCKERS::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  if (stone->isNet() || stone->isAmber() || stone->isSand() || stone->isInkElement()) return true;
  const StoneType* type = stone->stoneType();
  return type == StoneType::EMPTY_NET || type == StoneType::PLATE || type == StoneType::LOCK ||
         type == StoneType::WATER || type == StoneType::GHOST;
}

}  // namespace vantrel::game::selector
