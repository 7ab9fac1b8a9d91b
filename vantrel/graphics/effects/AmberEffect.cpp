/*
 * Shows a hit on a stone's amber layer and tells how long play waits for it, both by the same
 * level lookup.
 */
#include "vantrel/graphics/effects/AmberEffect.h"

#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PrepareEffectData.h"
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"

namespace vantrel::graphics::effects {

void AmberEffect::show(const std::shared_ptr<game::Explosion>& explosion, const game::PrepareEffectData& prepareData) {
  const game::GameStone* stone = explosion ? explosion->stone().get() : nullptr;
  if (!stone) return;
  playSound("rope");
  lowerOverlay(stone, gfx::StoneBlockerGfx::STONE_BLOCKER_AMBER);
  // Hiding drops just the clip; the sound and the lowered overlay have already happened.
  if (!prepareData.hide) showBreak(*stone, animationOf(prepareData.level));
}

float AmberEffect::breakDuration(const game::PrepareEffectData& prepareData, const game::GameStone* /*stone*/) const {
  // An empty name marks a level without a clip, which must cost no wait.
  return prepareData.hide || *animationOf(prepareData.level) == '\0' ? 0.0f : BREAK_TIME;
}

}  // namespace vantrel::graphics::effects
