/*
 * Shows the wand's clip on the cell and plays its sound; level, explosion and direction make no
 * difference.
 */
#include "vantrel/graphics/effects/EffectWand.h"

namespace vantrel::graphics::effects {

EffectWand::EffectWand() = default;
EffectWand::~EffectWand() = default;

void EffectWand::show(int pX, int pY, int, const std::shared_ptr<game::Explosion>&, const game::Direction*) {
  showExplosionOnCell(pX, pY, "longCatMagic", 0);
  playSound("bomb_gem");
}

}  // namespace vantrel::graphics::effects
