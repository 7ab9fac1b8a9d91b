#include "vantrel/graphics/layers/InteractiveStoneLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

InteractiveStoneLayer::InteractiveStoneLayer() = default;
InteractiveStoneLayer::~InteractiveStoneLayer() = default;

INJECT_EXTERNAL_CLASS(InteractiveStoneLayer, "com.tramlo.vantrel.graphics.layers.InteractiveStoneLayer", "com.tramlo.vantrel.graphics.layers.StoneLayer", nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
