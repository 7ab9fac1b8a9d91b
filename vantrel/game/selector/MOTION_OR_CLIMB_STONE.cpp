/*
 * One sign is enough: a motion stone passes with any effect, and a stone of any other kind passes
 * if its effect is climb.
 */
#include "vantrel/game/selector/MOTION_OR_CLIMB_STONE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool MOTION_OR_CLIMB_STONE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() == StoneType::MOTION || stone->effect() == StoneEffect::CLIMB;
}

}  // namespace vantrel::game::selector
