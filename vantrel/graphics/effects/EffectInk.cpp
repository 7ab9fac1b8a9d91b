#include "vantrel/graphics/effects/EffectInk.h"

#include <string>

namespace vantrel::graphics::effects {

namespace {
// Made before the first move: an id made at the first ink would allocate
// in it.
const std::string TRANSFORM_SOUND("ink_blocker_transform");
}  // namespace

EffectInk::EffectInk() = default;
EffectInk::~EffectInk() = default;

void EffectInk::show(int pX, int pY, int, const std::shared_ptr<game::Explosion>&, const game::Direction*) {
  showOnCells(pX, pY, "inkDestroy", false);
  playSound(TRANSFORM_SOUND);
}

}  // namespace vantrel::graphics::effects
