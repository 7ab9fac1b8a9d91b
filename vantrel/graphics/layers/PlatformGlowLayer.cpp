#include "vantrel/graphics/layers/PlatformGlowLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

PlatformGlowLayer::PlatformGlowLayer() = default;
PlatformGlowLayer::~PlatformGlowLayer() = default;

INJECT_EXTERNAL_CLASS(PlatformGlowLayer, "com.tramlo.vantrel.graphics.layers.PlatformGlowLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
