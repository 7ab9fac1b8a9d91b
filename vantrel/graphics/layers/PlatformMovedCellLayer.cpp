#include "vantrel/graphics/layers/PlatformMovedCellLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

PlatformMovedCellLayer::PlatformMovedCellLayer() = default;
PlatformMovedCellLayer::~PlatformMovedCellLayer() = default;

INJECT_EXTERNAL_CLASS(PlatformMovedCellLayer, "com.tramlo.vantrel.graphics.layers.PlatformMovedCellLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
