/*
 * An effect whose show does nothing: it starts no clip and plays no sound, whatever it is given.
 */
#include "vantrel/graphics/effects/EffectFlowerToPanel.h"

namespace vantrel::graphics::effects {

EffectFlowerToPanel::EffectFlowerToPanel() = default;
EffectFlowerToPanel::~EffectFlowerToPanel() = default;

void EffectFlowerToPanel::show(int, int, int, const std::shared_ptr<game::Explosion>&, const game::Direction*) {}

}  // namespace vantrel::graphics::effects
