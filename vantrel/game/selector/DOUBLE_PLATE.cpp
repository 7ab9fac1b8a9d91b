#include "vantrel/game/selector/DOUBLE_PLATE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool DOUBLE_PLATE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() == StoneType::PLATE && stone->getLevel() > 1;
}

}  // namespace vantrel::game::selector
