#include "vantrel/graphics/layers/StoneLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

StoneLayer::StoneLayer() = default;
StoneLayer::~StoneLayer() = default;

INJECT_EXTERNAL_CLASS(StoneLayer, "com.tramlo.vantrel.graphics.layers.StoneLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
