#include "vantrel/game/selector/FLOWER_STONES.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool FLOWER_STONES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() == StoneType::FLOWER;
}

}  // namespace vantrel::game::selector
