#pragma once
#include "display/animation/Juggler.h"
#include "host/engine/Component.h"

namespace lumen::animation {

// Runs the juggler in the late step of every frame, on the frame clock.
class JugglerComponent : public host::engine::Component {
 public:
  explicit JugglerComponent(host::engine::SceneObject& owner) : Component(owner) {}
  void lateUpdate() override;
  Juggler juggler;
};

}  // namespace lumen::animation
