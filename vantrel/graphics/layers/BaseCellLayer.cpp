/*
 * Gives cell layers neutral defaults to override, so that a subclass supplies just the behaviour
 * it needs, and declares the field table they share for injection.
 */
#include "vantrel/graphics/layers/BaseCellLayer.h"

#include "foundation/errors/Error.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"

namespace vantrel::graphics::layers {

BaseCellLayer::BaseCellLayer(const std::string& layerName) : lumen::display::BaseLayer(layerName) {}
BaseCellLayer::~BaseCellLayer() = default;

void BaseCellLayer::updateCellGraphics(game::GameCell*) {}

// The one default that fails: a layer asked for the view of a cell must override it.
lumen::display::DisplayObject* BaseCellLayer::getView(int, int) {
  throw foundation::errors::Error("BaseLayer getView must be overwritten");
}

// Null stands for no list, so callers have to check before walking it.
const BaseCellLayer::EffectList* BaseCellLayer::getListView(game::GameCell*) { return nullptr; }
BaseCellLayer::DisplayObjectPtr BaseCellLayer::getClone(lumen::display::DisplayObject*) { return nullptr; }
int BaseCellLayer::isLayerId() { return 0; }
bool BaseCellLayer::getRevert() { return true; }
bool BaseCellLayer::getRotate() { return false; }
bool BaseCellLayer::changeVisible() { return true; }

// Registered without a constructor; the entry describes the injected table only.
INJECT_CLASS(BaseCellLayer, "com.tramlo.vantrel.graphics.layers.BaseCellLayer", nullptr,
             R"({"vars":[{"name":"_table","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"}]})")
    .field("_table", &BaseCellLayer::_table);

}  // namespace vantrel::graphics::layers
