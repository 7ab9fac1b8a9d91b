#include "vantrel/graphics/layers/EffectsLayer.h"

#include "display/display/BaseLayer.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/graphics/layers/LayersSortOrder.h"

namespace vantrel::graphics::layers {

EffectsLayer::EffectsLayer()
    : _stoneEffects(std::make_shared<lumen::display::BaseLayer>(LayersSortOrder::LAYER_FIELD_EFFECTS_STONES)) {
  _stoneEffects->touchable = false;
}
EffectsLayer::~EffectsLayer() = default;

INJECT_EXTERNAL_CLASS(EffectsLayer, "com.tramlo.vantrel.graphics.layers.EffectsLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
