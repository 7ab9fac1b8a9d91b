/*
 * Makes the rules for an inkwell, which differ from the base ones only in refusing movement.
 */
#include "vantrel/game/stones/InkwellStoneInfo.h"

#include "foundation/memory/Recycler.h"

namespace vantrel::game::stones {

StoneInfoPtr InkwellStoneInfo::construct() { return foundation::memory::makeRecycled<InkwellStoneInfo>(); }

bool InkwellStoneInfo::isMovable() const { return false; }

}  // namespace vantrel::game::stones
