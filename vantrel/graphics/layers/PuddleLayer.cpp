/*
 * Gives a view to the cells whose puddle level is above zero and has the base layer remove it when
 * the cell is hit.
 */
#include "vantrel/graphics/layers/PuddleLayer.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/gfx/PuddleView.h"

namespace vantrel::graphics::layers {

PuddleLayer::PuddleLayer() : BottomLayerBase("layer_field_puddle") {}
PuddleLayer::~PuddleLayer() = default;

bool PuddleLayer::checkView(game::GameCell* cell) { return cell->puddleLevel > 0; }

BottomLayerBase::ViewPtr PuddleLayer::createCellView(game::GameCell* cell) {
  return std::make_shared<gfx::PuddleView>(cell->posX(), cell->posY());
}

bool PuddleLayer::explodeCell(game::Explosion*, game::GameCell* cell) {
  // A null cell, a missing view table or a cell outside it counts as nothing removed.
  if (!cell || !_cellViews || !_cellViews->isInRange(cell->posX(), cell->posY())) return false;
  return removeCellView(cell);
}

INJECT_CLASS(PuddleLayer, "com.tramlo.vantrel.graphics.layers.PuddleLayer", "com.tramlo.vantrel.graphics.layers.BottomLayerBase",
             nullptr)
    .ctor<>();

}  // namespace vantrel::graphics::layers
