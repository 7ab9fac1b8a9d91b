/*
 * Makes the stone a barrier whatever its kind's barrier flag says; other answers are the defaults.
 */
#include "vantrel/game/stones/SwirlStoneInfo.h"

#include "foundation/memory/Recycler.h"

namespace vantrel::game::stones {

StoneInfoPtr SwirlStoneInfo::construct() { return foundation::memory::makeRecycled<SwirlStoneInfo>(); }

bool SwirlStoneInfo::isBarrier() const { return true; }

}  // namespace vantrel::game::stones
