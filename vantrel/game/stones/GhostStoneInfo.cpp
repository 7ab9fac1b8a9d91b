/*
 * Makes the rules for a ghost, which refuses movement and is protected by its level.
 */
#include "vantrel/game/stones/GhostStoneInfo.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game::stones {

StoneInfoPtr GhostStoneInfo::construct() { return foundation::memory::makeRecycled<GhostStoneInfo>(); }

// Level 2 gives true, level 1 gives false.
bool GhostStoneInfo::isIndestructible() const { return _stone->getLevel() > 1; }

bool GhostStoneInfo::isMovable() const { return false; }

}  // namespace vantrel::game::stones
