/*
 * Applies the stone tests that START_BOOSTERS_STONES builds on, refusing a null stone before
 * either class reads it.
 */
#include "vantrel/game/selector/SHUFFLE_STONES.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/MotionData.h"

namespace vantrel::game::selector {

bool SHUFFLE_STONES::check(GameCell* cell, GameStone* stone) {
  if (!stone) return false;
  // Only locked motion data refuses here: a null cell or one without motion data goes on.
  if (cell && cell->motionData && cell->motionData->locked) return false;
  return stone->getStoneType()->regular && !stone->mark && stone->effect() == StoneEffect::NONE && !stone->isNet() &&
         !stone->isAmber() && !stone->isSand() && !stone->isInkElement();
}

}  // namespace vantrel::game::selector
