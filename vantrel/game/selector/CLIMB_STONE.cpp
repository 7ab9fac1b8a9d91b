#include "vantrel/game/selector/CLIMB_STONE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::game::selector {

bool CLIMB_STONE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->effect() == StoneEffect::CLIMB;
}

}  // namespace vantrel::game::selector
