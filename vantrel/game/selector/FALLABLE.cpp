#include "vantrel/game/selector/FALLABLE.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/ColumnData.h"

namespace vantrel::game::selector {

bool FALLABLE::check(GameCell* cell, GameStone* stone) {
  if (!stone) return false;
  if (stone->lockFall || stone->isDestroyed() || !stone->isMovable()) return false;
  if (!cell || cell->lockFall) return false;
  return !cell->columnData || cell->columnData->desroyed;
}

}  // namespace vantrel::game::selector
