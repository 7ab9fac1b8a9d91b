/*
 * Breaks an ink element on the explosion's stone: a clip chosen from the stone and the level, then
 * the ink overlay lowered, then the sound. An explosion without a stone does none of this.
 */
#include "vantrel/graphics/effects/EffectInkElement.h"

#include <string>

#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PrepareEffectData.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"

namespace vantrel::graphics::effects {

// The mark is tested before the crate, so a marked CRAFT stone of level 2 gets the mark's clip at
// level 1. At level 2 the stone no longer matters and the name is inkElementDestroyLvl2.
std::string EffectInkElement::animationOf(const game::GameStone& stone, int level) {
  if (level == 1) {
    if (stone.mark) return MARK_ANIMATION;
    if (stone.stoneType() == game::StoneType::CRAFT && stone.getLevel() >= 2) return CRAFT_ANIMATION;
  }
  return ANIMATION + std::to_string(level);
}

void EffectInkElement::show(const std::shared_ptr<game::Explosion>& explosion,
                            const game::PrepareEffectData& prepareData) {
  const game::GameStone* stone = explosion ? explosion->stone().get() : nullptr;
  if (!stone) return;
  showBreak(*stone, animationOf(*stone, prepareData.level));
  lowerOverlay(stone, gfx::StoneBlockerGfx::STONE_BLOCKER_INK);
  // Kept: an id made per call would allocate.
  static const std::string transform("ink_blocker_transform");
  playSound(transform);
}

float EffectInkElement::breakDuration(const game::PrepareEffectData& /*prepareData*/,
                                      const game::GameStone* /*stone*/) const {
  return BREAK_TIME;
}

}  // namespace vantrel::graphics::effects
