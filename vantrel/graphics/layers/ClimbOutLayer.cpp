#include "vantrel/graphics/layers/ClimbOutLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

ClimbOutLayer::ClimbOutLayer() = default;
ClimbOutLayer::~ClimbOutLayer() = default;

INJECT_EXTERNAL_CLASS(ClimbOutLayer, "com.tramlo.vantrel.graphics.layers.ClimbOutLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
