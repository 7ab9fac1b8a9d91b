#include "vantrel/game/selector/CHEST_STONE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool CHEST_STONE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() == StoneType::CHEST;
}

}  // namespace vantrel::game::selector
