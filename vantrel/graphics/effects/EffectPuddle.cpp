/*
 * Plays one fixed clip and one sound for a drying puddle, whatever the level, explosion or
 * direction passed in.
 */
#include "vantrel/graphics/effects/EffectPuddle.h"

namespace vantrel::graphics::effects {

EffectPuddle::EffectPuddle() = default;
EffectPuddle::~EffectPuddle() = default;

void EffectPuddle::show(int pX, int pY, int, const std::shared_ptr<game::Explosion>&, const game::Direction*) {
  showOnCells(pX, pY, "puddleDestroy_1", false);
  playSound("break_ice");
}

}  // namespace vantrel::graphics::effects
