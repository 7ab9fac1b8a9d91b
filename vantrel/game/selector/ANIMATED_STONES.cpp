#include "vantrel/game/selector/ANIMATED_STONES.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool ANIMATED_STONES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() == StoneType::GHOST || stone->mark ||
         (stone->getStoneType() == StoneType::CHEST && stone->getLevel() == 3);
}

}  // namespace vantrel::game::selector
