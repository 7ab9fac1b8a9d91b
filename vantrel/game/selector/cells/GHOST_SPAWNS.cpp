/*
 * Accepts cells not marked null whose ghostSpawn is above zero, so 0 means no spawn.
 */
#include "vantrel/game/selector/cells/GHOST_SPAWNS.h"

#include "vantrel/game/GameCell.h"

namespace vantrel::game::selector::cells {

bool GHOST_SPAWNS::check(GameCell* cell) { return cell && !cell->isNull && cell->ghostSpawn > 0; }

}  // namespace vantrel::game::selector::cells
