/*
 * Rules that hold a lock in place, protect it while it has a level and no amber, and hand its rune
 * direction to board copies.
 */
#include "vantrel/game/stones/LockStoneInfo.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game::stones {

StoneInfoPtr LockStoneInfo::construct() { return foundation::memory::makeRecycled<LockStoneInfo>(); }

bool LockStoneInfo::isIndestructible() const { return _stone->level() >= 1 && _stone->amberLevel == 0; }

bool LockStoneInfo::isMovable() const { return false; }

void LockStoneInfo::cloneTo(StoneInfo* target, ICellLookup*) { sameClass<LockStoneInfo>(target)->escapedRune = escapedRune; }

}  // namespace vantrel::game::stones
