/*
 * Keeps views attached to cells while platforms move the cells about. `_cells` pairs each cell
 * with its view, and `_items` is a table by position for quick lookup through getView(). swap()
 * exchanges the views of two cells and blanks their table slots; updateTable() then refills the
 * table from the pairs, so it has to follow a run of swaps. initialize() must run before the table
 * can be used.
 */
#include "vantrel/graphics/layers/PlatformMovedCellLayer.h"

#include <algorithm>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"

namespace vantrel::graphics::layers {

PlatformMovedCellLayer::PlatformMovedCellLayer() : BaseCellLayer("PlatformMovedCellLayer") {}
PlatformMovedCellLayer::~PlatformMovedCellLayer() = default;

void PlatformMovedCellLayer::initialize() {
  // Without a field table the size is 0 × 0.
  _items = std::make_unique<vantrel::matrix::Table<DisplayObjectPtr>>(_table ? _table->width() : 0,
                                                                      _table ? _table->height() : 0);
  _cells.clear();
}

lumen::display::DisplayObject* PlatformMovedCellLayer::getView(int posX, int posY) {
  return _items ? _items->getItem(posX, posY).get() : nullptr;
}

// Does nothing here; a derived layer can override it.
void PlatformMovedCellLayer::duplicateCells() {}

BaseCellLayer::DisplayObjectPtr PlatformMovedCellLayer::viewOf(const game::GameCell* cell) const {
  for (const Entry& entry : _cells)
    if (entry.first == cell) return entry.second;
  return nullptr;
}

void PlatformMovedCellLayer::eraseCell(const game::GameCell* cell) {
  auto found = std::find_if(_cells.begin(), _cells.end(), [cell](const Entry& e) { return e.first == cell; });
  if (found != _cells.end()) _cells.erase(found);
}

// Matches by the view's address and removes one entry at most.
void PlatformMovedCellLayer::eraseFirstHolding(const lumen::display::DisplayObject* view) {
  auto found = std::find_if(_cells.begin(), _cells.end(), [view](const Entry& e) { return e.second.get() == view; });
  if (found != _cells.end()) _cells.erase(found);
}

// The only place here that appends, so a cell has at most one entry.
void PlatformMovedCellLayer::mapCell(game::GameCell* cell, DisplayObjectPtr view) {
  for (Entry& entry : _cells)
    if (entry.first == cell) {
      entry.second = std::move(view);
      return;
    }
  _cells.emplace_back(cell, std::move(view));
}

void PlatformMovedCellLayer::putView(game::GameCell* cell, DisplayObjectPtr view) {
  if (!cell) return;
  mapCell(cell, view);
  // The position is read now; if the cell moves later, the slot is stale until updateTable().
  if (_items) _items->putItem(cell->posX(), cell->posY(), std::move(view));
}

void PlatformMovedCellLayer::swap(game::GameCell* cell1, game::GameCell* cell2) {
  if (!cell1 || !cell2) return;
  // Both views are held as shared pointers before any entry is erased, so neither can die halfway
  // through the exchange.
  DisplayObjectPtr view1 = viewOf(cell1);
  // If the cells already carry their new positions, the table still has the old layout, and
  // cell1's slot holds the view that stood with cell2. A slot blanked by an earlier swap reads
  // null, and the pairs answer instead.
  DisplayObjectPtr view2 = _items ? _items->getItem(cell1->posX(), cell1->posY()) : nullptr;
  if (!view2) view2 = viewOf(cell2);
  if (view1) {
    // From [(A, a), (B, b)] the entry of A goes and B takes a, giving [(B, a)]; then A is appended
    // with b, giving [(B, a), (A, b)].
    eraseFirstHolding(view1.get());
    mapCell(cell2, view1);
  } else {
    eraseCell(cell2);
  }
  if (view2) {
    eraseFirstHolding(view2.get());
    mapCell(cell1, view2);
  } else {
    eraseCell(cell1);
  }
  if (_items) {
    _items->putItem(cell1->posX(), cell1->posY(), nullptr);
    _items->putItem(cell2->posX(), cell2->posY(), nullptr);
  }
}

void PlatformMovedCellLayer::updateTable() {
  if (!_items) return;
  _items->dispose();
  for (const Entry& entry : _cells) _items->putItem(entry.first->posX(), entry.first->posY(), entry.second);
}

void PlatformMovedCellLayer::clipViewAt(int posX, int posY, bool visible, float alpha) {
  lumen::display::DisplayObject* view = getView(posX, posY);
  if (!view) return;
  view->visible(visible);
  // A hidden view keeps its last alpha.
  if (visible) view->alpha(alpha);
}

void PlatformMovedCellLayer::disposeViews() {
  for (const Entry& entry : _cells)
    if (entry.second) entry.second->removeFromParent(true);
  _cells.clear();
  if (_items) _items->dispose();
  // With the table gone, getView() gives null and updateTable() does nothing until initialize()
  // runs again.
  _items.reset();
}

void PlatformMovedCellLayer::removeByView(lumen::display::DisplayObject* view) { eraseFirstHolding(view); }

INJECT_CLASS(PlatformMovedCellLayer, "com.tramlo.vantrel.graphics.layers.PlatformMovedCellLayer",
             "com.tramlo.vantrel.graphics.layers.BaseCellLayer",
             R"({"methods":[{"name":"initialize","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .method("initialize", &PlatformMovedCellLayer::initialize);

}  // namespace vantrel::graphics::layers
