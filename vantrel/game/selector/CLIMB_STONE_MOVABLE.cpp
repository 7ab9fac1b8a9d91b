#include "vantrel/game/selector/CLIMB_STONE_MOVABLE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::game::selector {

bool CLIMB_STONE_MOVABLE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  if (stone->effect() != StoneEffect::CLIMB || !stone->isMovable() || stone->lockCombination) return false;
  return !_ignore || _ignore->find(stone) == _ignore->end();
}

}  // namespace vantrel::game::selector
