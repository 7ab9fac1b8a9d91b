/*
 * Makes the rules for a horn, which differ from the base ones only in refusing movement.
 */
#include "vantrel/game/stones/HornStoneInfo.h"

#include "foundation/memory/Recycler.h"

namespace vantrel::game::stones {

StoneInfoPtr HornStoneInfo::construct() { return foundation::memory::makeRecycled<HornStoneInfo>(); }

bool HornStoneInfo::isMovable() const { return false; }

}  // namespace vantrel::game::stones
