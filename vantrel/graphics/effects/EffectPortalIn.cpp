/*
 * Gives a stone's entry into a portal an effect that draws nothing and plays nothing.
 */
#include "vantrel/graphics/effects/EffectPortalIn.h"

namespace vantrel::graphics::effects {

EffectPortalIn::EffectPortalIn() = default;
EffectPortalIn::~EffectPortalIn() = default;

void EffectPortalIn::show(int, int, int, const std::shared_ptr<game::Explosion>&, const game::Direction*) {}

}  // namespace vantrel::graphics::effects
