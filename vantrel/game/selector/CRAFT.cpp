#include "vantrel/game/selector/CRAFT.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool CRAFT::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() == StoneType::CRAFT;
}

}  // namespace vantrel::game::selector
