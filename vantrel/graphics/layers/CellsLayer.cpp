#include "vantrel/graphics/layers/CellsLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

CellsLayer::CellsLayer() = default;
CellsLayer::~CellsLayer() = default;

INJECT_EXTERNAL_CLASS(CellsLayer, "com.tramlo.vantrel.graphics.layers.CellsLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
