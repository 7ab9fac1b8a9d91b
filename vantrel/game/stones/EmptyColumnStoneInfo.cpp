/*
 * Answers for the empty place under a column with constants, except for marking, which depends on
 * the stone's net.
 */
#include "vantrel/game/stones/EmptyColumnStoneInfo.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game::stones {

StoneInfoPtr EmptyColumnStoneInfo::construct() { return foundation::memory::makeRecycled<EmptyColumnStoneInfo>(); }

int EmptyColumnStoneInfo::getLevel() const { return 0; }

bool EmptyColumnStoneInfo::isDestroyed() const { return false; }

bool EmptyColumnStoneInfo::isMovable() const { return false; }

// With netLevel 1 the place can be marked, with 0 it cannot.
bool EmptyColumnStoneInfo::availableMarkExplode() const { return _stone->netLevel > 0; }

}  // namespace vantrel::game::stones
