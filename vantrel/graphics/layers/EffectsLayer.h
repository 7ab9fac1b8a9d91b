#pragma once
#include <memory>

#include "foundation/Object.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"

namespace lumen::display {
class BaseLayer;
}

namespace vantrel::graphics::layers {

// Stands in for the board view's effects layer: so far only its stone-effects
// sub-layer ("layer_field_effects_stones", over the stones), which the swipe's
// selection effect is drawn into.
class EffectsLayer : private DisplayBackEnd, public foundation::Object {
 public:
  EffectsLayer();
  ~EffectsLayer() override;

  lumen::display::BaseLayer* stoneEffects() const { return _stoneEffects.get(); }

 private:
  std::shared_ptr<lumen::display::BaseLayer> _stoneEffects;
};

}  // namespace vantrel::graphics::layers
