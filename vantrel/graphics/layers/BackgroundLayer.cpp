#include "vantrel/graphics/layers/BackgroundLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

BackgroundLayer::BackgroundLayer() = default;
BackgroundLayer::~BackgroundLayer() = default;

INJECT_EXTERNAL_CLASS(BackgroundLayer, "com.tramlo.vantrel.graphics.layers.BackgroundLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
