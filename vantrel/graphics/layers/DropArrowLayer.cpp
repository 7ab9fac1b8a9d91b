#include "vantrel/graphics/layers/DropArrowLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

DropArrowLayer::DropArrowLayer() = default;
DropArrowLayer::~DropArrowLayer() = default;

INJECT_EXTERNAL_CLASS(DropArrowLayer, "com.tramlo.vantrel.graphics.layers.DropArrowLayer", "com.tramlo.vantrel.graphics.layers.PlatformMovedCellLayer", nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
