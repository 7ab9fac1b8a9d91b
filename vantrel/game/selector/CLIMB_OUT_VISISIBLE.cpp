#include "vantrel/game/selector/CLIMB_OUT_VISISIBLE.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/LayerTally.h"
#include "vantrel/game/stonesComponents/ClimbData.h"

namespace vantrel::game::selector {

bool CLIMB_OUT_VISISIBLE::check(GameCell* cell, GameStone*) {
  return cell && cell->climb && cell->climb->visible && !cell->climb->hide && cell->climb->active;
}

// Most levels have no climb cell, and most climb cells are not shown:
// their walks end at once.
bool CLIMB_OUT_VISISIBLE::acceptsNothingNow() const { return climbShownTally.held == 0; }

}  // namespace vantrel::game::selector
