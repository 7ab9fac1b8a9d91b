#include "vantrel/game/selector/SQUARE_STONE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneTally.h"

namespace vantrel::game::selector {

bool SQUARE_STONE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->effect() == StoneEffect::SQUARE;
}

// No stone shows the effect: the idle views' walks end at once.
bool SQUARE_STONE::acceptsNothingNow() const { return !StoneTally::mayShowEffect(StoneEffect::SQUARE); }

}  // namespace vantrel::game::selector
