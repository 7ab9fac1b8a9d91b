/*
 * Answers with constants for a place without a stone, never reading the stone itself.
 */
#include "vantrel/game/stones/EmptyStoneInfo.h"

#include "foundation/memory/Recycler.h"

namespace vantrel::game::stones {

StoneInfoPtr EmptyStoneInfo::construct() { return foundation::memory::makeRecycled<EmptyStoneInfo>(); }

int EmptyStoneInfo::getLevel() const { return 0; }

// Rules in BaseRules.h gives this answer and isMovable's without calling them, so both places must
// agree.
bool EmptyStoneInfo::isDestroyed() const { return false; }

bool EmptyStoneInfo::isMovable() const { return false; }

bool EmptyStoneInfo::availableMarkExplode() const { return false; }

}  // namespace vantrel::game::stones
