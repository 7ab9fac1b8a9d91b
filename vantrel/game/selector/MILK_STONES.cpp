#include "vantrel/game/selector/MILK_STONES.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool MILK_STONES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() == StoneType::MILK;
}

}  // namespace vantrel::game::selector
