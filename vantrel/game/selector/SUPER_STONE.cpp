#include "vantrel/game/selector/SUPER_STONE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneTally.h"

namespace vantrel::game::selector {

bool SUPER_STONE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->effect() == StoneEffect::SUPER;
}

// No stone shows the effect: the idle views' walks end at once.
bool SUPER_STONE::acceptsNothingNow() const { return !StoneTally::mayShowEffect(StoneEffect::SUPER); }

}  // namespace vantrel::game::selector
