/*
 * Supplies the platform tiles of the field: it tells the base layer which cells need a tile and
 * makes a PlatformView at the cell's position.
 */
#include "vantrel/graphics/layers/PlatformsLayer.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/gfx/PlatformView.h"

namespace vantrel::graphics::layers {

PlatformsLayer::PlatformsLayer() : BottomLayerBase("layer_field_platform") {}
PlatformsLayer::~PlatformsLayer() = default;

// A cell with a roadType of 1 or more gets no platform tile, nor does a mirror cell. The cell must
// not be null.
bool PlatformsLayer::checkView(game::GameCell* cell) { return cell->platformOrUnion() && !cell->mirror && cell->roadType < 1; }

BottomLayerBase::ViewPtr PlatformsLayer::createCellView(game::GameCell* cell) {
  return std::make_shared<gfx::PlatformView>(cell->posX(), cell->posY());
}

// Answers false for every explosion without looking at the cell.
bool PlatformsLayer::explodeCell(game::Explosion*, game::GameCell*) { return false; }

INJECT_CLASS(PlatformsLayer, "com.tramlo.vantrel.graphics.layers.PlatformsLayer", "com.tramlo.vantrel.graphics.layers.BottomLayerBase",
             nullptr)
    .ctor<>();

}  // namespace vantrel::graphics::layers
