#include "vantrel/graphics/layers/SelectedLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

SelectedLayer::SelectedLayer() = default;
SelectedLayer::~SelectedLayer() = default;

INJECT_EXTERNAL_CLASS(SelectedLayer, "com.tramlo.vantrel.graphics.layers.SelectedLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
