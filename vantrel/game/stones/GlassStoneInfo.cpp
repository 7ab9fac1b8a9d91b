/*
 * Makes the rules object for glass; everything else is inherited from StoneInfo.
 */
#include "vantrel/game/stones/GlassStoneInfo.h"

#include "foundation/memory/Recycler.h"

namespace vantrel::game::stones {

StoneInfoPtr GlassStoneInfo::construct() { return foundation::memory::makeRecycled<GlassStoneInfo>(); }

}  // namespace vantrel::game::stones
