/*
 * Supplies the ink case of BottomLayerBase: which cells need a view and which view they get.
 */
#include "vantrel/graphics/layers/InkLayer.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/gfx/InkView.h"

namespace vantrel::graphics::layers {

InkLayer::InkLayer() : BottomLayerBase("layer_field_ink") {}
InkLayer::~InkLayer() = default;

// Ink is a plain yes or no here, unlike the ice layer's test of a level.
bool InkLayer::checkView(game::GameCell* cell) { return cell->hasInk(); }

BottomLayerBase::ViewPtr InkLayer::createCellView(game::GameCell* cell) {
  return std::make_shared<gfx::InkView>(cell->posX(), cell->posY());
}

INJECT_CLASS(InkLayer, "com.tramlo.vantrel.graphics.layers.InkLayer", "com.tramlo.vantrel.graphics.layers.BottomLayerBase",
             nullptr)
    .ctor<>();

}  // namespace vantrel::graphics::layers
