/*
 * Builds water stones through the recycler, and fixes them in place by answering false to every
 * movability query.
 */
#include "vantrel/game/stones/WaterStoneInfo.h"

#include "foundation/memory/Recycler.h"

namespace vantrel::game::stones {

StoneInfoPtr WaterStoneInfo::construct() { return foundation::memory::makeRecycled<WaterStoneInfo>(); }

bool WaterStoneInfo::isMovable() const { return false; }

}  // namespace vantrel::game::stones
