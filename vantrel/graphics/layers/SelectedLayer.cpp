/*
 * Shows one looping marker clip over a board cell and can make it follow the pointer.
 * createSelecter swaps the clip and leaves it hidden; updatePosition then places and shows it.
 * Between startFollow and stopFollow the stone layer's over and out events drive the same placing
 * and hiding. Visibility is kept apart from the clip, so the state getters also answer when no
 * clip could be made.
 */
#include "vantrel/graphics/layers/SelectedLayer.h"

#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/layers/LayersSortOrder.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::layers {

using events::InteractiveStoneMouseEvent;

const std::map<int, std::string>& SelectedLayer::EFECTS() {
  static const std::map<int, std::string> clips = {{DEFAULT_SELECTION, "stoneSelection"},
                                                   {BOOSTER_SELECTION, "boosterAim"}};
  return clips;
}

SelectedLayer::SelectedLayer() : lumen::display::BaseLayer(LayersSortOrder::LAYER_FIELD_SELECTED) {
  touchable = false;
  createSelecter(DEFAULT_SELECTION);
}

SelectedLayer::~SelectedLayer() {
  // The listeners point at this object, so they have to come off before it is gone.
  stopFollow();
  destroySelecter();
}

void SelectedLayer::dispose() {
  destroySelecter();
  stopFollow();
  BaseLayer::dispose();
}

void SelectedLayer::createSelecter(int type) {
  destroySelecter();
  auto found = EFECTS().find(type);
  // The old marker is already gone here, so an unknown type leaves the layer without one.
  if (found == EFECTS().end()) return;
  _selecterId = found->second;
  _selecter = takeEffectClip(_selecterId, true);
  // Hidden before it joins the layer, so a new clip does not show before updatePosition has placed
  // it.
  setVisible(false);
  if (_selecter) addChild(_selecter);
}

void SelectedLayer::destroySelecter() {
  if (!_selecter) return;
  // Back to its pool; it leaves the layer.
  _selecter->clean();
  _selecter.reset();
}

void SelectedLayer::setVisible(bool value) {
  _visible = value;
  if (_selecter) _selecter->visible(value);
}

void SelectedLayer::hideSelection() { setVisible(false); }

void SelectedLayer::updatePosition(const game::GameCell* cell) {
  // A null cell changes nothing: the marker keeps its place and its visibility.
  if (!cell) return;
  // An injected grid decides the place; without one the static mapping works from the cell's
  // column and row.
  const foundation::geom::Point at =
      _grid ? _grid->getPoint2(cell) : CellsLayer::getPointStatic(cell->posX(), cell->posY());
  if (_selecter) {
    _selecter->x(at.x);
    _selecter->y(at.y);
  }
  // Only the address is kept, so the cell has to outlive its use through selected().
  _selected = cell;
  setVisible(true);
}

void SelectedLayer::startFollow() {
  using foundation::events::setListening;
  setListening(_stoneLayer, InteractiveStoneMouseEvent::OVER_EVENT, true, this, &SelectedLayer::onMoveOverStone);
  setListening(_stoneLayer, InteractiveStoneMouseEvent::OUT_EVENT, true, this, &SelectedLayer::onMoveOutStone);
  // Without a stone layer there is nothing to follow, and following() stays false.
  _following = _stoneLayer != nullptr;
}

void SelectedLayer::stopFollow() {
  using foundation::events::setListening;
  setListening(_stoneLayer, InteractiveStoneMouseEvent::OVER_EVENT, false, this, &SelectedLayer::onMoveOverStone);
  setListening(_stoneLayer, InteractiveStoneMouseEvent::OUT_EVENT, false, this, &SelectedLayer::onMoveOutStone);
  _following = false;
}

void SelectedLayer::onMoveOverStone(foundation::events::Event& event) {
  auto* over = dynamic_cast<InteractiveStoneMouseEvent*>(&event);
  if (!over) return;
  // An event without a cell, or with one marked isNull, hides the marker instead of leaving it on
  // the last stone.
  if (!over->cell || over->cell->isNull)
    hideSelection();
  else
    updatePosition(over->cell);
}

void SelectedLayer::onMoveOutStone(foundation::events::Event& /*event*/) { hideSelection(); }

INJECT_CLASS(SelectedLayer, "com.tramlo.vantrel.graphics.layers.SelectedLayer", nullptr,
             R"({"vars":[{"name":"_grid","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_stoneLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.StoneLayer"}]})")
    .ctor<>()
    .field("_grid", &SelectedLayer::_grid)
    .field("_field", &SelectedLayer::_field)
    .field("_stoneLayer", &SelectedLayer::_stoneLayer);

}  // namespace vantrel::graphics::layers
