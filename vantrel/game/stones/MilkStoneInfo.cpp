/*
 * Turns the milk effect into a stone level and answers as a barrier that cannot move.
 */
#include "vantrel/game/stones/MilkStoneInfo.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::game::stones {

StoneInfoPtr MilkStoneInfo::construct() { return foundation::memory::makeRecycled<MilkStoneInfo>(); }

// Under any effect other than these two the stone's level is left as it is.
void MilkStoneInfo::updateLevel() {
  if (_effect == StoneEffect::MILK_2) {
    _stone->setLevel(2);
  } else if (_effect == StoneEffect::MILK_3) {
    _stone->setLevel(3);
  }
}

bool MilkStoneInfo::isMovable() const { return false; }

bool MilkStoneInfo::isBarrier() const { return true; }

}  // namespace vantrel::game::stones
