/*
 * Accepts a stone whose effect is the very object given, compared by pointer.
 */
#include "vantrel/game/selector/BY_STONE_EFFECT.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

bool BY_STONE_EFFECT::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->effect() == _stoneEffect;
}

}  // namespace vantrel::game::selector
