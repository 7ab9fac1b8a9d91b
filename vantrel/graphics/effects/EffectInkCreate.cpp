/*
 * An effect with an empty show: it ignores its arguments, adds no clip and plays no sound.
 */
#include "vantrel/graphics/effects/EffectInkCreate.h"

namespace vantrel::graphics::effects {

EffectInkCreate::EffectInkCreate() = default;
EffectInkCreate::~EffectInkCreate() = default;

void EffectInkCreate::show(int, int, int, const std::shared_ptr<game::Explosion>&, const game::Direction*) {}

}  // namespace vantrel::graphics::effects
