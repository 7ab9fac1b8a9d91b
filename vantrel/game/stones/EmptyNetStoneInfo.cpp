/*
 * Makes the rules for an empty place under a net and overrides only movement, which is refused.
 */
#include "vantrel/game/stones/EmptyNetStoneInfo.h"

#include "foundation/memory/Recycler.h"

namespace vantrel::game::stones {

StoneInfoPtr EmptyNetStoneInfo::construct() { return foundation::memory::makeRecycled<EmptyNetStoneInfo>(); }

bool EmptyNetStoneInfo::isMovable() const { return false; }

}  // namespace vantrel::game::stones
