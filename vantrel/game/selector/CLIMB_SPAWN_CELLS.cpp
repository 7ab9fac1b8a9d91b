#include "vantrel/game/selector/CLIMB_SPAWN_CELLS.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LayerTally.h"
#include "vantrel/game/stonesComponents/ClimbData.h"

namespace vantrel::game::selector {

bool CLIMB_SPAWN_CELLS::check(GameCell* cell, GameStone*) {
  if (!cell || !cell->climb || !cell->climb->active) return false;
  if (cell->climb->type != stonesComponents::ClimbData::TYPE_START) return false;
  const auto& own = cell->getStone();
  return own && !own->lockCombination;
}

// Most levels have no climb cell; their walks end at once.
bool CLIMB_SPAWN_CELLS::acceptsNothingNow() const { return climbDataTally.held == 0; }

}  // namespace vantrel::game::selector
