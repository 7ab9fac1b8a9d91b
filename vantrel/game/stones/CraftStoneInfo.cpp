/*
 * Makes the rules object for a craft stone; everything else is inherited from StoneInfo.
 */
#include "vantrel/game/stones/CraftStoneInfo.h"

#include "foundation/memory/Recycler.h"

namespace vantrel::game::stones {

StoneInfoPtr CraftStoneInfo::construct() { return foundation::memory::makeRecycled<CraftStoneInfo>(); }

}  // namespace vantrel::game::stones
