#include "vantrel/graphics/layers/ColumnLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

ColumnLayer::ColumnLayer() = default;
ColumnLayer::~ColumnLayer() = default;

INJECT_EXTERNAL_CLASS(ColumnLayer, "com.tramlo.vantrel.graphics.layers.ColumnLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
