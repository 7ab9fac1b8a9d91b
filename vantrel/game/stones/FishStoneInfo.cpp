/*
 * Makes the rules for a fish, which differ from the base ones only in refusing movement.
 */
#include "vantrel/game/stones/FishStoneInfo.h"

#include "foundation/memory/Recycler.h"

namespace vantrel::game::stones {

StoneInfoPtr FishStoneInfo::construct() { return foundation::memory::makeRecycled<FishStoneInfo>(); }

bool FishStoneInfo::isMovable() const { return false; }

}  // namespace vantrel::game::stones
