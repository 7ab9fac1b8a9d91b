#include "vantrel/game/selector/SQUARE_STONE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::game::selector {

bool SQUARE_STONE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->effect() == StoneEffect::SQUARE;
}

}  // namespace vantrel::game::selector
