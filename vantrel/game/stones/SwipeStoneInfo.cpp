/*
 * Answers SWIPE as the relative kind and makes the stone indestructible exactly when
 * availableExplode is false.
 */
#include "vantrel/game/stones/SwipeStoneInfo.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::stones {

StoneInfoPtr SwipeStoneInfo::construct() { return foundation::memory::makeRecycled<SwipeStoneInfo>(); }

const StoneType* SwipeStoneInfo::relativeStoneType() const { return StoneType::SWIPE; }

bool SwipeStoneInfo::isIndestructible() const { return !availableExplode(); }

// With destructibleSwipe false and nothing blocking, this is false, and isDestroyed then stays
// false even at level 0.
bool SwipeStoneInfo::availableExplode() const { return _stone->destructibleSwipe || !_stone->notBlocked(); }

}  // namespace vantrel::game::stones
