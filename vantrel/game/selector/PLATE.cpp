#include "vantrel/game/selector/PLATE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool PLATE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() == StoneType::PLATE;
}

}  // namespace vantrel::game::selector
