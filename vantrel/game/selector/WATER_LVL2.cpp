/*
 * Accepts water at exactly level 2 with no amber, net or ink element on it; a null stone is
 * rejected.
 */
#include "vantrel/game/selector/WATER_LVL2.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool WATER_LVL2::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() == StoneType::WATER && stone->level() == 2 && !stone->isAmber() && !stone->isNet() &&
         !stone->isInkElement();
}

}  // namespace vantrel::game::selector
