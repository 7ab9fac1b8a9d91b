#include "vantrel/graphics/layers/CellsBackLayer.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::graphics::layers {

CellsBackLayer::CellsBackLayer() = default;
CellsBackLayer::~CellsBackLayer() = default;

INJECT_EXTERNAL_CLASS(CellsBackLayer, "com.tramlo.vantrel.graphics.layers.CellsBackLayer", nullptr, nullptr).ctor<>();

}  // namespace vantrel::graphics::layers
