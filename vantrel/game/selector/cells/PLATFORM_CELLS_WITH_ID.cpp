/*
 * Accepts real platform cells whose platform id equals the constructor's; isPlatform must pass
 * before platformData is read.
 */
#include "vantrel/game/selector/cells/PLATFORM_CELLS_WITH_ID.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/stonesComponents/PlatformData.h"

namespace vantrel::game::selector::cells {

bool PLATFORM_CELLS_WITH_ID::check(GameCell* cell) {
  return cell && !cell->isNull && cell->isPlatform() && cell->platformData->id == _id;
}

}  // namespace vantrel::game::selector::cells
