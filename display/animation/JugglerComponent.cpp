/*
 * Hands the engine's unscaled-by-Lumen frame delta to the juggler, whose update() applies the
 * global time scale.
 */
#include "display/animation/JugglerComponent.h"

#include "host/engine/Engine.h"
#include "host/engine/Time.h"

namespace lumen::animation {

void JugglerComponent::lateUpdate() { juggler.update(host::engine::Engine::current().time().deltaTime()); }

}  // namespace lumen::animation
