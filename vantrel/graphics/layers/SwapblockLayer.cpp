#include "vantrel/graphics/layers/SwapblockLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

SwapblockLayer::SwapblockLayer() = default;
SwapblockLayer::~SwapblockLayer() = default;

INJECT_EXTERNAL_CLASS(SwapblockLayer, "com.tramlo.vantrel.graphics.layers.SwapblockLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
