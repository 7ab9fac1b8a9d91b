#include "vantrel/game/selector/CLIMB_OUT_VISISIBLE.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/stonesComponents/ClimbData.h"

namespace vantrel::game::selector {

bool CLIMB_OUT_VISISIBLE::check(GameCell* cell, GameStone*) {
  return cell && cell->climb && cell->climb->visible && !cell->climb->hide && cell->climb->active;
}

}  // namespace vantrel::game::selector
