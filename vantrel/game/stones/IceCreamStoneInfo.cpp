/*
 * Makes the rules for an ice cream, which replace only the relative kind and leave movement and
 * destruction to StoneInfo.
 */
#include "vantrel/game/stones/IceCreamStoneInfo.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::stones {

StoneInfoPtr IceCreamStoneInfo::construct() { return foundation::memory::makeRecycled<IceCreamStoneInfo>(); }

const StoneType* IceCreamStoneInfo::relativeStoneType() const { return StoneType::ICE_CREAM; }

}  // namespace vantrel::game::stones
