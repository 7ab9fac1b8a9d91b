/*
 * Keeps the motion views of one layer findable both by cell and by board position. _cells owns the
 * views through shared pointers, while _items holds raw pointers at the positions, so the two have
 * to change together. initialize must run before views are added, because addView does nothing
 * without the grid. When a cell moves, updateCellGraphics refiles its view, using the position
 * last stored in the view itself.
 */
#include "vantrel/graphics/layers/MotionCellLayer.h"

#include <algorithm>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/layers/motion/MotionView.h"

namespace vantrel::graphics::layers {

MotionCellLayer::MotionCellLayer(const std::string& layerName) : BaseCellLayer(layerName) {}
MotionCellLayer::~MotionCellLayer() = default;

void MotionCellLayer::initialize() {
  _items = std::make_unique<vantrel::matrix::Table<motion::MotionView*>>(_table ? _table->width() : 0,
                                                                          _table ? _table->height() : 0);
  _cells.clear();
}

motion::MotionView* MotionCellLayer::viewOf(const game::GameCell* cell) const {
  for (const auto& [known, view] : _cells)
    if (known == cell) return view.get();
  return nullptr;
}

void MotionCellLayer::addView(game::GameCell* cell, const ViewPtr& view) {
  if (!cell || !view || !_items) return;
  // A view already filed at this position is left alone, so adding it again does not change the
  // child order.
  if (_items->getItem(cell->posX(), cell->posY()) == view.get()) return;
  view->posX = cell->posX();
  view->posY = cell->posY();
  _items->putItem(cell->posX(), cell->posY(), view.get());
  bool mapped = false;
  // A cell has at most one entry: a new view replaces the old one in its place in the order.
  for (auto& entry : _cells)
    if (entry.first == cell) {
      entry.second = view;
      mapped = true;
    }
  if (!mapped) _cells.emplace_back(cell, view);
  addChild(view);
}

void MotionCellLayer::removeView(game::GameCell* cell) {
  if (!cell || !_items) return;
  // Looked up by the cell's present position, so a moved cell has to pass through
  // updateCellGraphics first.
  motion::MotionView* view = _items->getItem(cell->posX(), cell->posY());
  if (!view) return;
  // Held while it leaves the layer: the caller moves it on.
  ViewPtr keep = view->sharedFromThis<motion::MotionView>();
  removeChild(view);
  _items->putItem(cell->posX(), cell->posY(), nullptr);
  _cells.erase(std::remove_if(_cells.begin(), _cells.end(), [cell](const auto& entry) { return entry.first == cell; }),
               _cells.end());
}

void MotionCellLayer::updateCellGraphics(game::GameCell* cell) {
  motion::MotionView* view = viewOf(cell);
  if (!view || !_items) return;
  // The old slot is cleared only if it still holds this view. When two cells swap places, the
  // first one refiled overwrites the second's slot; clearing that slot blindly on the second's
  // turn would lose the first view.
  if (_items->getItem(view->posX, view->posY) == view) _items->putItem(view->posX, view->posY, nullptr);
  _items->putItem(cell->posX(), cell->posY(), view);
  view->posX = cell->posX();
  view->posY = cell->posY();
}

lumen::display::DisplayObject* MotionCellLayer::getView(int posX, int posY) {
  return _items ? _items->getItem(posX, posY) : nullptr;
}

// The alpha is ignored: a motion view is either shown or hidden.
void MotionCellLayer::updateVisibility(int posX, int posY, bool visible, float) {
  if (lumen::display::DisplayObject* view = getView(posX, posY)) view->visible(visible);
}

INJECT_CLASS(MotionCellLayer, "com.tramlo.vantrel.graphics.layers.MotionCellLayer",
             "com.tramlo.vantrel.graphics.layers.BaseCellLayer",
             R"({"methods":[{"name":"initialize","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .method("initialize", &MotionCellLayer::initialize);

}  // namespace vantrel::graphics::layers
