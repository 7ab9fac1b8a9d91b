#include "vantrel/graphics/layers/MotionRoadLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

MotionRoadLayer::MotionRoadLayer() = default;
MotionRoadLayer::~MotionRoadLayer() = default;

INJECT_EXTERNAL_CLASS(MotionRoadLayer, "com.tramlo.vantrel.graphics.layers.MotionRoadLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
