/*
 * Keeps a table of cell views in step with the model: an update asks checkView whether the cell
 * should show something, then makes or refreshes its view, or takes it away. checkView and
 * createCellView are the hooks for a concrete layer; as defined here they show nothing. The table,
 * the display children and _count change together in viewFactory and removeCellView. initialize
 * must run after _table is injected, since no view can be stored before it.
 */
#include "vantrel/graphics/layers/BottomLayerBase.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/gfx/CellViewBase.h"

namespace vantrel::graphics::layers {

BottomLayerBase::BottomLayerBase(const std::string& layerName) : BaseCellLayer(layerName) {}
BottomLayerBase::~BottomLayerBase() = default;

void BottomLayerBase::initialize() {
  const int width = _table ? _table->width() : 0;
  const int height = _table ? _table->height() : 0;
  // Without a board the table is 0 by 0, so no position is in range and later calls find no view.
  _cellViews = std::make_unique<vantrel::matrix::Table<ViewPtr>>(width, height);
  _count = 0;
}

gfx::CellViewBase* BottomLayerBase::viewAt(int posX, int posY) const {
  if (!_cellViews || !_cellViews->isInRange(posX, posY)) return nullptr;
  return _cellViews->getItem(posX, posY).get();
}

void BottomLayerBase::updateCellGraphics(game::GameCell* cell) {
  if (!cell) return;
  if (!cell->isNull && checkView(cell))
    viewFactory(cell);
  else
    removeCellView(cell);
}

lumen::display::DisplayObject* BottomLayerBase::getView(int posX, int posY) { return viewAt(posX, posY); }

BaseCellLayer::DisplayObjectPtr BottomLayerBase::getClone(lumen::display::DisplayObject* view) {
  auto* cellView = dynamic_cast<gfx::CellViewBase*>(view);
  return cellView ? cellView->clone() : nullptr;
}

void BottomLayerBase::updateVisibility(int posX, int posY, bool visible, float) {
  if (gfx::CellViewBase* view = viewAt(posX, posY)) view->visible(visible);
}

void BottomLayerBase::viewFactory(game::GameCell* cell) {
  if (gfx::CellViewBase* view = viewAt(cell->posX(), cell->posY())) {
    view->update(cell);
    return;
  }
  // viewAt gives null both for an empty position and for one outside the table, so the range is
  // tested again before a view is made.
  if (!_cellViews || !_cellViews->isInRange(cell->posX(), cell->posY())) return;
  ViewPtr view = createCellView(cell);
  if (!view) return;
  view->update(cell);
  // Views sit on cell centres: cell (2, 3) goes to (2 * 64 + 32, 3 * 64 + 32) = (160, 224).
  view->x(static_cast<float>(cell->posX() * 64 + 32));
  view->y(static_cast<float>(cell->posY() * 64 + 32));
  addChild(view);
  _cellViews->putItem(cell->posX(), cell->posY(), view);
  ++_count;
}

bool BottomLayerBase::removeCellView(game::GameCell* cell) {
  if (!cell) return true;
  gfx::CellViewBase* view = viewAt(cell->posX(), cell->posY());
  if (!view) return true;
  // held keeps the view alive after the table has let go of it, until removeChild is done.
  ViewPtr held = _cellViews->putItem(cell->posX(), cell->posY(), nullptr);
  removeChild(held.get(), true);
  --_count;
  return true;
}

bool BottomLayerBase::explodeCell(game::Explosion*, game::GameCell* cell) {
  if (!cell || !_cellViews || !_cellViews->isInRange(cell->posX(), cell->posY())) return false;
  gfx::CellViewBase* view = viewAt(cell->posX(), cell->posY());
  // The order counts: a view explodes only if it represents this cell, and goes only if explode
  // returns true. A view that outlasts the hit stays, and the answer is false.
  if (view && view->isRepresentingCell(cell) && view->explode(cell)) return removeCellView(cell);
  return false;
}

bool BottomLayerBase::checkView(game::GameCell*) { return false; }
BottomLayerBase::ViewPtr BottomLayerBase::createCellView(game::GameCell*) { return nullptr; }

INJECT_CLASS(BottomLayerBase, "com.tramlo.vantrel.graphics.layers.BottomLayerBase",
             "com.tramlo.vantrel.graphics.layers.BaseCellLayer",
             R"({"methods":[{"name":"initialize","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .method("initialize", &BottomLayerBase::initialize);

}  // namespace vantrel::graphics::layers
