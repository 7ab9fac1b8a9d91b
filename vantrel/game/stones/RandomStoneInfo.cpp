/*
 * Makes recycled rules objects that answer everything with the StoneInfo defaults.
 */
#include "vantrel/game/stones/RandomStoneInfo.h"

#include "foundation/memory/Recycler.h"

namespace vantrel::game::stones {

StoneInfoPtr RandomStoneInfo::construct() { return foundation::memory::makeRecycled<RandomStoneInfo>(); }

}  // namespace vantrel::game::stones
