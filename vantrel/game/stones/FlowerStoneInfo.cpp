/*
 * Makes the rules for a flower, which refuses movement and takes its level from its effect.
 */
#include "vantrel/game/stones/FlowerStoneInfo.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::game::stones {

StoneInfoPtr FlowerStoneInfo::construct() { return foundation::memory::makeRecycled<FlowerStoneInfo>(); }

// FLOWER_2, for example, sets level 2; with an effect other than these three the stone keeps its
// level.
void FlowerStoneInfo::updateLevel() {
  if (_effect == StoneEffect::FLOWER_1) {
    _stone->setLevel(1);
  } else if (_effect == StoneEffect::FLOWER_2) {
    _stone->setLevel(2);
  } else if (_effect == StoneEffect::FLOWER_3) {
    _stone->setLevel(3);
  }
}

bool FlowerStoneInfo::isMovable() const { return false; }

}  // namespace vantrel::game::stones
