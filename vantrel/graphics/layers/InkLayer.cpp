#include "vantrel/graphics/layers/InkLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

InkLayer::InkLayer() = default;
InkLayer::~InkLayer() = default;

INJECT_EXTERNAL_CLASS(InkLayer, "com.tramlo.vantrel.graphics.layers.InkLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
