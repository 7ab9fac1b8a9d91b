/*
 * Starts the ink drop's clip on the given cell together with its sound; level, explosion and
 * direction change neither of them.
 */
#include "vantrel/graphics/effects/EffectInkCreateFromSpot.h"

namespace vantrel::graphics::effects {

EffectInkCreateFromSpot::EffectInkCreateFromSpot() = default;
EffectInkCreateFromSpot::~EffectInkCreateFromSpot() = default;

void EffectInkCreateFromSpot::show(int pX, int pY, int, const std::shared_ptr<game::Explosion>&, const game::Direction*) {
  showOnCells(pX, pY, "inkCreate", true);
  playSound("ink_drop");
}

}  // namespace vantrel::graphics::effects
