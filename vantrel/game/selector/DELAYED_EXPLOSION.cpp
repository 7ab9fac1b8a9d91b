#include "vantrel/game/selector/DELAYED_EXPLOSION.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool DELAYED_EXPLOSION::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return !stone->lockCombination && stone->stoneType() != StoneType::EMPTY && stone->isDelayedExplosion();
}

}  // namespace vantrel::game::selector
