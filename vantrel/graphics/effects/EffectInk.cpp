#include "vantrel/graphics/effects/EffectInk.h"

namespace vantrel::graphics::effects {

EffectInk::EffectInk() = default;
EffectInk::~EffectInk() = default;

void EffectInk::show(int pX, int pY, int, const std::shared_ptr<game::Explosion>&, const game::Direction*) {
  showOnCells(pX, pY, "inkDestroy", false);
  playSound("ink_blocker_transform");
}

}  // namespace vantrel::graphics::effects
