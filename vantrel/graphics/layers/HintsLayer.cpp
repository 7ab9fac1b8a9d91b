#include "vantrel/graphics/layers/HintsLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

HintsLayer::HintsLayer() = default;
HintsLayer::~HintsLayer() = default;

INJECT_EXTERNAL_CLASS(HintsLayer, "com.tramlo.vantrel.graphics.layers.HintsLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
