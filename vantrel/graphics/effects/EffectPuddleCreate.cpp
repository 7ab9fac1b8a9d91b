/*
 * Draws nothing when a puddle appears; the class contributes only its duration, which the header
 * overrides.
 */
#include "vantrel/graphics/effects/EffectPuddleCreate.h"

namespace vantrel::graphics::effects {

EffectPuddleCreate::EffectPuddleCreate() = default;
EffectPuddleCreate::~EffectPuddleCreate() = default;

void EffectPuddleCreate::show(int, int, int, const std::shared_ptr<game::Explosion>&, const game::Direction*) {}

}  // namespace vantrel::graphics::effects
