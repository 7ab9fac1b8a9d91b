#include "vantrel/game/selector/CLIMB_STONE_MOVABLE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneTally.h"

namespace vantrel::game::selector {

bool CLIMB_STONE_MOVABLE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  if (stone->effect() != StoneEffect::CLIMB || !stone->isMovable() || stone->lockCombination) return false;
  return !_ignore || _ignore->find(stone) == _ignore->end();
}

// No stone shows the effect: most boards hold no climber.
bool CLIMB_STONE_MOVABLE::acceptsNothingNow() const { return !StoneTally::mayShowEffect(StoneEffect::CLIMB); }

}  // namespace vantrel::game::selector
