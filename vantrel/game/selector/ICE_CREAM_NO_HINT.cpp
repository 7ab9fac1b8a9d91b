#include "vantrel/game/selector/ICE_CREAM_NO_HINT.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneTally.h"
#include "vantrel/game/selector/IHintAnimations.h"

namespace vantrel::game::selector {

bool ICE_CREAM_NO_HINT::check(GameCell*, GameStone* stone) {
  if (!stone || stone->effect() != StoneEffect::ICE_CREAM) return false;
  return !_hintsLayer || !_hintsLayer->hasHintAnimation(stone);
}

// No stone shows the effect: the idle views' walks end at once.
bool ICE_CREAM_NO_HINT::acceptsNothingNow() const { return !StoneTally::mayShowEffect(StoneEffect::ICE_CREAM); }

}  // namespace vantrel::game::selector
