#include "vantrel/game/selector/CLIMB_SPAWN_CELLS.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/ClimbData.h"

namespace vantrel::game::selector {

bool CLIMB_SPAWN_CELLS::check(GameCell* cell, GameStone*) {
  if (!cell || !cell->climb || !cell->climb->active) return false;
  if (cell->climb->type != stonesComponents::ClimbData::TYPE_START) return false;
  const auto& own = cell->getStone();
  return own && !own->lockCombination;
}

}  // namespace vantrel::game::selector
