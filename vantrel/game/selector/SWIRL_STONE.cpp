#include "vantrel/game/selector/SWIRL_STONE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool SWIRL_STONE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() == StoneType::SWIRL;
}

}  // namespace vantrel::game::selector
