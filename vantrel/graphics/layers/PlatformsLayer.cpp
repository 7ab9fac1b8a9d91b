#include "vantrel/graphics/layers/PlatformsLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

PlatformsLayer::PlatformsLayer() = default;
PlatformsLayer::~PlatformsLayer() = default;

INJECT_EXTERNAL_CLASS(PlatformsLayer, "com.tramlo.vantrel.graphics.layers.PlatformsLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
