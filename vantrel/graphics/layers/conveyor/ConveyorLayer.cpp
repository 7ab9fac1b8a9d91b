#include "vantrel/graphics/layers/conveyor/ConveyorLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers::conveyor {

ConveyorLayer::ConveyorLayer() = default;
ConveyorLayer::~ConveyorLayer() = default;

INJECT_EXTERNAL_CLASS(ConveyorLayer, "com.tramlo.vantrel.graphics.layers.conveyor.ConveyorLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers::conveyor
