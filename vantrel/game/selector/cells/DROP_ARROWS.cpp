/*
 * Accepts real cells whose drop data has a drop arrow; the decision is left to CellDropArrowType,
 * which gets the bare pointer.
 */
#include "vantrel/game/selector/cells/DROP_ARROWS.h"

#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/stonesComponents/DropData.h"

namespace vantrel::game::selector::cells {

bool DROP_ARROWS::check(GameCell* cell) {
  return cell && !cell->isNull && CellDropArrowType::hasDropArrow(cell->dropData.get());
}

}  // namespace vantrel::game::selector::cells
