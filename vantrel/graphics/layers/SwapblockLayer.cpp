/*
 * Gives each swap block that stands on a cell a view, and keeps track of which view is at which
 * position. The views are owned by _swapViews, while _items holds raw pointers to them by cell and
 * is only an index. Once initialise has built both, updateCells has to run after blocks move,
 * because lookups by position and camera clipping rely on the cells recorded there. Before any
 * view is released, destroy empties the index.
 */
#include "vantrel/graphics/layers/SwapblockLayer.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "vantrel/game/core/controllers/swapblock/SwapblockController.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/SwapblockView.h"

namespace vantrel::graphics::layers {

SwapblockLayer::SwapblockLayer() : BaseCellLayer("layer_field_swapblock") { touchable = false; }
// The qualified call fixes which destroy runs. After an earlier destroy the lists are empty and
// the loop has nothing to do.
SwapblockLayer::~SwapblockLayer() { SwapblockLayer::destroy(); }

void SwapblockLayer::updateCellGraphics(game::GameCell*) {}
// Always null: this layer's views are reached through viewAt or getSwapblockView instead.
lumen::display::DisplayObject* SwapblockLayer::getView(int, int) { return nullptr; }

SwapblockView* SwapblockLayer::viewAt(int posX, int posY) const { return _items ? _items->getItem(posX, posY) : nullptr; }

// Reads the injected fields, so it must run after injection. It appends to _swapViews without
// clearing it, so a second run needs destroy first.
void SwapblockLayer::initialise() {
  _items = std::make_unique<vantrel::matrix::Table<SwapblockView*>>(_table ? _table->width() : 0,
                                                                     _table ? _table->height() : 0);
  if (!_swapblockController) return;
  for (const auto& swapblock : _swapblockController->getSwapblocks()) {
    game::GameCell* cell = swapblock->currentCell;
    // A block with no cell gets no view, and updateCells only places views made here.
    if (!cell) continue;
    auto view = std::make_shared<SwapblockView>(swapblock);
    view->cell = cell;
    const foundation::geom::Point point =
        _cellsLayer ? _cellsLayer->getPoint(cell->posX(), cell->posY()) : CellsLayer::getPointStatic(cell->posX(), cell->posY());
    view->x(point.x);
    view->y(point.y);
    addChild(view);
    _swapViews.push_back(view);
    _items->putItem(cell->posX(), cell->posY(), view.get());
  }
}

// The list is a member refilled on each call, so a result holds only until the next one. All views
// on the cell are listed, not just the one in the table.
const BaseCellLayer::EffectList* SwapblockLayer::getListView(game::GameCell* cell) {
  _tempList.clear();
  for (const ViewPtr& view : _swapViews)
    if (view->cell == cell) _tempList.push_back(EffectData{cell, view, false});
  return &_tempList;
}

void SwapblockLayer::updateAlphaClipping(int posX, int posY, bool visible, float alpha) {
  // A still and a moving block may share a cell, and the table holds one
  // view per position: every view standing there follows the camera.
  if (!viewAt(posX, posY)) return;
  for (const ViewPtr& view : _swapViews)
    if (view->cell && view->cell->posX() == posX && view->cell->posY() == posY) {
      view->visible(visible);
      // A hidden view keeps its last alpha; the new value is applied only while it is visible.
      if (visible) view->alpha(alpha);
    }
}

// Refreshes the cells and the table only; the views' drawn positions are not touched.
void SwapblockLayer::updateCells() {
  if (!_items) return;
  // Old slots go first: a block moved from (2, 3) to (3, 3) would otherwise still be found at (2,
  // 3).
  _items->dispose();
  for (const ViewPtr& view : _swapViews) {
    view->cell = view->getSwapblock()->currentCell;
    if (view->cell) _items->putItem(view->cell->posX(), view->cell->posY(), view.get());
  }
}

void SwapblockLayer::hideMovedCorners(const MovedCells&) {}

// Matches by pointer, and gives null for a block without a view.
SwapblockView* SwapblockLayer::getSwapblockView(const game::core::controllers::swapblock::Swapblock* swapblock) const {
  for (const ViewPtr& view : _swapViews)
    if (view->getSwapblock() == swapblock) return view.get();
  return nullptr;
}

// The list is cleared last, so each view is still owned while it is detached and disposed.
void SwapblockLayer::destroy() {
  if (_items) _items->dispose();
  for (const ViewPtr& view : _swapViews) {
    removeChild(view.get());
    view->dispose();
  }
  _swapViews.clear();
  _tempList.clear();
}

// Both injected fields are optional, hence the early return in initialise and the static point
// lookup.
INJECT_CLASS(SwapblockLayer, "com.tramlo.vantrel.graphics.layers.SwapblockLayer",
             "com.tramlo.vantrel.graphics.layers.BaseCellLayer",
             R"({"vars":[{"name":"_swapblockController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],)"
             R"("type":"com.tramlo.vantrel.game.core.controllers.swapblock.SwapblockController"},)"
             R"({"name":"_cellsLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],)"
             R"("type":"com.tramlo.vantrel.graphics.layers.CellsLayer"}],)"
             R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"destroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_swapblockController", &SwapblockLayer::_swapblockController)
    .field("_cellsLayer", &SwapblockLayer::_cellsLayer)
    .method("initialise", &SwapblockLayer::initialise)
    .method("destroy", &SwapblockLayer::destroy);

}  // namespace vantrel::graphics::layers
