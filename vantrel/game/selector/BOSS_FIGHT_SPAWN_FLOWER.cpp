/*
 * Needs all of its conditions at once: an effect other than KEY and CLIMB, no mark, notBlocked()
 * and a regular kind. The cell is not consulted.
 */
#include "vantrel/game/selector/BOSS_FIGHT_SPAWN_FLOWER.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool BOSS_FIGHT_SPAWN_FLOWER::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->effect() != StoneEffect::KEY && stone->effect() != StoneEffect::CLIMB && !stone->mark &&
         stone->notBlocked() && stone->getStoneType()->regular;
}

}  // namespace vantrel::game::selector
