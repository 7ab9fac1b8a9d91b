#include "vantrel/game/selector/NEED_KEY_DESTROY.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/MotionData.h"

namespace vantrel::game::selector {

// LOCK, PORTAL_IN and GHOST_BY_LEVEL(2) in one inline test: each square asks
// it of every place on the board.
bool NEED_KEY_DESTROY::check(GameCell* cell, GameStone* stone) {
  if (!stone) return false;
  if (stone->getStoneType() == StoneType::LOCK) return true;
  if (cell && cell->motionData && cell->motionData->motionType == stonesComponents::MotionData::TYPE_PORTAL_IN &&
      cell->motionData->keyCount > 0)
    return true;
  return stone->stoneType() == StoneType::GHOST && stone->getLevel() == 2;
}

}  // namespace vantrel::game::selector
