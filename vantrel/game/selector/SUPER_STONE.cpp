#include "vantrel/game/selector/SUPER_STONE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::game::selector {

bool SUPER_STONE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->effect() == StoneEffect::SUPER;
}

}  // namespace vantrel::game::selector
