#include "vantrel/graphics/layers/IceLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

IceLayer::IceLayer() = default;
IceLayer::~IceLayer() = default;

INJECT_EXTERNAL_CLASS(IceLayer, "com.tramlo.vantrel.graphics.layers.IceLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
