/*
 * Accepts water at exactly level 1 with no amber, net or ink element on it; a null stone is
 * rejected.
 */
#include "vantrel/game/selector/WATER_LVL1.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool WATER_LVL1::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() == StoneType::WATER && stone->level() == 1 && !stone->isAmber() && !stone->isNet() &&
         !stone->isInkElement();
}

}  // namespace vantrel::game::selector
