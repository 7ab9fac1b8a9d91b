/*
 * Every one of the four layers rules milk out, the net included; a new blocker layer would need
 * its own test here.
 */
#include "vantrel/game/selector/MILK_WITHOUT_BLOKERS.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool MILK_WITHOUT_BLOKERS::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() == StoneType::MILK && !stone->isNet() && !stone->isAmber() && !stone->isSand() &&
         !stone->isInkElement();
}

}  // namespace vantrel::game::selector
