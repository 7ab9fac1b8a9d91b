#include "vantrel/graphics/layers/SpecialDropLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

SpecialDropLayer::SpecialDropLayer() = default;
SpecialDropLayer::~SpecialDropLayer() = default;

INJECT_EXTERNAL_CLASS(SpecialDropLayer, "com.tramlo.vantrel.graphics.layers.SpecialDropLayer", "com.tramlo.vantrel.graphics.layers.PlatformMovedCellLayer", nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
