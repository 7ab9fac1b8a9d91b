/*
 * Protects a stone whose total level is 1 and whose kind has the rune flag, as long as getEscaped
 * gives null.
 */
#include "vantrel/game/stones/RuneStoneInfo.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::stones {

StoneInfoPtr RuneStoneInfo::construct() { return foundation::memory::makeRecycled<RuneStoneInfo>(); }

bool RuneStoneInfo::isIndestructible() const {
  return _stone->getTotalLevel() == 1 && _stoneType->rune && _stone->getEscaped() == nullptr;
}

}  // namespace vantrel::game::stones
