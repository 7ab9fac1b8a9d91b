#include "vantrel/graphics/layers/ClipMaskLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

ClipMaskLayer::ClipMaskLayer() = default;
ClipMaskLayer::~ClipMaskLayer() = default;

INJECT_EXTERNAL_CLASS(ClipMaskLayer, "com.tramlo.vantrel.graphics.layers.ClipMaskLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
