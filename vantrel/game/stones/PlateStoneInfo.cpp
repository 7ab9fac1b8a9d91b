/*
 * Rules for a stone that never moves; the other answers are the StoneInfo defaults.
 */
#include "vantrel/game/stones/PlateStoneInfo.h"

#include "foundation/memory/Recycler.h"

namespace vantrel::game::stones {

StoneInfoPtr PlateStoneInfo::construct() { return foundation::memory::makeRecycled<PlateStoneInfo>(); }

bool PlateStoneInfo::isMovable() const { return false; }

}  // namespace vantrel::game::stones
