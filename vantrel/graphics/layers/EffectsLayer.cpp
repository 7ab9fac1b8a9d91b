#include "vantrel/graphics/layers/EffectsLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

EffectsLayer::EffectsLayer() = default;
EffectsLayer::~EffectsLayer() = default;

INJECT_EXTERNAL_CLASS(EffectsLayer, "com.tramlo.vantrel.graphics.layers.EffectsLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
