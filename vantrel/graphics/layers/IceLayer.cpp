/*
 * Supplies the ice case of BottomLayerBase: which cells need a view and which view they get.
 */
#include "vantrel/graphics/layers/IceLayer.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/gfx/IceView.h"

namespace vantrel::graphics::layers {

IceLayer::IceLayer() : BottomLayerBase("layer_field_ice") {}
IceLayer::~IceLayer() = default;

// Level 0 means no view; a level of 1 or more gives one view, whatever its height.
bool IceLayer::checkView(game::GameCell* cell) { return cell->iceLevel > 0; }

BottomLayerBase::ViewPtr IceLayer::createCellView(game::GameCell* cell) {
  return std::make_shared<gfx::IceView>(cell->posX(), cell->posY());
}

INJECT_CLASS(IceLayer, "com.tramlo.vantrel.graphics.layers.IceLayer", "com.tramlo.vantrel.graphics.layers.BottomLayerBase",
             nullptr)
    .ctor<>();

}  // namespace vantrel::graphics::layers
