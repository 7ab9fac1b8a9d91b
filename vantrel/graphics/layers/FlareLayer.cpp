#include "vantrel/graphics/layers/FlareLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

FlareLayer::FlareLayer() = default;
FlareLayer::~FlareLayer() = default;

INJECT_EXTERNAL_CLASS(FlareLayer, "com.tramlo.vantrel.graphics.layers.FlareLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
