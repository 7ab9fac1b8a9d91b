#include "vantrel/graphics/layers/MotionLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

MotionLayer::MotionLayer() = default;
MotionLayer::~MotionLayer() = default;

INJECT_EXTERNAL_CLASS(MotionLayer, "com.tramlo.vantrel.graphics.layers.MotionLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
