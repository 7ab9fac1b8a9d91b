#include "vantrel/game/selector/EMPTY_ALLOW_MOVE.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/stonesComponents/MotionData.h"

namespace vantrel::game::selector {

bool EMPTY_ALLOW_MOVE::check(GameCell* cell, GameStone* stone) {
  if (!stone) return false;
  if (!cell || cell->isNull || cell->lockFall) return false;
  if (cell->columnData && !cell->columnData->desroyed) return false;
  if (cell->motionData && cell->motionData->locked) return false;
  return stone->getStoneType() == StoneType::EMPTY && stone->allowedMove && !stone->lockFall;
}

}  // namespace vantrel::game::selector
