#include "vantrel/graphics/layers/RuneEscapeLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

RuneEscapeLayer::RuneEscapeLayer() = default;
RuneEscapeLayer::~RuneEscapeLayer() = default;

INJECT_EXTERNAL_CLASS(RuneEscapeLayer, "com.tramlo.vantrel.graphics.layers.RuneEscapeLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
