#include "vantrel/graphics/effects/EffectInk.h"

#include <string>

namespace vantrel::graphics::effects {

EffectInk::EffectInk() = default;
EffectInk::~EffectInk() = default;

void EffectInk::show(int pX, int pY, int, const std::shared_ptr<game::Explosion>&, const game::Direction*) {
  showOnCells(pX, pY, "inkDestroy", false);
  // Kept: an id made per call would allocate.
  static const std::string transform("ink_blocker_transform");
  playSound(transform);
}

}  // namespace vantrel::graphics::effects
