#include "vantrel/graphics/layers/MaskLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

MaskLayer::MaskLayer() = default;
MaskLayer::~MaskLayer() = default;

INJECT_EXTERNAL_CLASS(MaskLayer, "com.tramlo.vantrel.graphics.layers.MaskLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
