/*
 * Paints a two-image checkerboard behind the cells into one quad batch, and repaints it once the
 * changes in CellsLayer have settled. redrawBackIfChanged asks CellsLayer for its change state
 * and, on CHANGE_STATE_UPDATE, calls drawBack, which passes over hidden and covered cells and
 * hands the rest to drawCellOnBatch. The two images act as stamps, moved from cell to cell.
 * drawBack does nothing until initialise has made the batch and both _cells and _table are
 * injected.
 */
#include "vantrel/graphics/layers/CellsBackLayer.h"

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "display/display/Image.h"
#include "display/display/QuadBatch.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/graphics/gfx/Cell.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/PixelImage.h"

// The conveyor's cell directions come with the conveyors; until then no cell
// has any.
#if __has_include("vantrel/game/core/controllers/conveyor/ConveyorDirections.h")
#include "vantrel/game/core/controllers/conveyor/ConveyorDirections.h"
#define M3_HAS_CONVEYOR_DIRECTIONS 1
#endif

namespace vantrel::graphics::layers {

CellsBackLayer::CellsBackLayer() : BaseCellLayer("layer_field_cells") {}
CellsBackLayer::~CellsBackLayer() = default;

void CellsBackLayer::initialise() {
  touchable = false;
  // A repeated call keeps the one batch, while the images are made again.
  if (!_batch) {
    _batch = std::make_shared<lumen::display::QuadBatch>();
    addChild(_batch);
  }
  initImages();
}

void CellsBackLayer::initImages() {
  _backImage1 = addPixelImage(BACK1, "center", "center");
  _backImage2 = addPixelImage(BACK2, "center", "center");
  for (auto* image : {_backImage1.get(), _backImage2.get()}) {
    if (!image) continue;
    image->width(64);
    image->height(64);
  }
}

lumen::display::Image* CellsBackLayer::getBackImage(gfx::Cell* view) {
  // Neighbours differ by one in x + y, so the images alternate: (2, 3) sums to 5 and takes
  // _backImage2, (2, 4) sums to 6 and takes _backImage1.
  return (view->posX() + view->posY()) % 2 != 0 ? _backImage2.get() : _backImage1.get();
}

bool CellsBackLayer::isCellsGraphicsOverlapsBackground(gfx::Cell* view, game::GameCell* cell) {
  // The view's own flags come first because they can be read without a model cell; they are as
  // fresh as the last CellsLayer::updateCellGfx.
  if (view->platform || view->cellColor) return true;
  if (!cell) return false;
  if (cell->mirror || cell->roadType > 0) return true;
#ifdef M3_HAS_CONVEYOR_DIRECTIONS
  if (cell->conveyorDirections && cell->conveyorDirections->isNotCorner()) return true;
#endif
  return false;
}

int CellsBackLayer::redrawBackIfChanged() {
  const int state = _cells ? _cells->popIsChanged() : CellsLayer::CHANGE_STATE_NO_CHANGE;
  if (state == CellsLayer::CHANGE_STATE_UPDATE) drawBack();
  return state;
}

void CellsBackLayer::drawBack() {
  if (!_batch || !_cells || !_table) return;
  _batch->reset();
  _batch->beginUpdate();
  // Without the back art (a headless board) no cell puts an image in the batch.
  const bool bare = !_backImage1 && !_backImage2 && typeid(*this) == typeid(CellsBackLayer);
#ifdef M3_BARE_BACK_CHECK
  // A checking build walks the board that the shortcut would skip and aborts if some cell had an
  // image to draw after all.
  for (int x = 0; bare && x < _table->width(); ++x)
    for (int y = 0; y < _table->height(); ++y) {
      gfx::Cell* view = _cells->getCell(x, y);
      if (view && view->visible() && !isCellsGraphicsOverlapsBackground(view, _table->getCell(x, y)) &&
          getBackImage(view)) {
        std::fprintf(stderr, "cells back: a draw passed over as bare has an image at %d,%d\n", x, y);
        std::abort();
      }
    }
#endif
  // bare holds for this exact class only, as a subclass may override getBackImage or
  // drawCellOnBatch and draw without these two images.
  for (int x = 0; !bare && x < _table->width(); ++x) {
    for (int y = 0; y < _table->height(); ++y) {
      gfx::Cell* view = _cells->getCell(x, y);
      if (view && view->visible() && !isCellsGraphicsOverlapsBackground(view, _table->getCell(x, y)))
        drawCellOnBatch(view);
    }
  }
  _batch->endUpdate();
  // Drops a pending change whose wait has run out, so a direct drawBack is not followed by a
  // needless repeat. A younger change stays pending and is drawn later.
  _cells->popIsChanged();
}

void CellsBackLayer::drawCellOnBatch(gfx::Cell* view) {
  lumen::display::Image* image = getBackImage(view);
  if (!image) return;
  const foundation::geom::Point centre = CellsLayer::getPointStatic(view->posX(), view->posY());
  // The image must be in place before addImage, since the same one is moved on for the next cell
  // of its colour.
  image->x(centre.x);
  image->y(centre.y);
  _batch->addImage(*image);
}

void CellsBackLayer::dispose() {
  if (_backImage1) _backImage1->dispose();
  if (_backImage2) _backImage2->dispose();
  BaseCellLayer::dispose();
}

INJECT_CLASS(CellsBackLayer, "com.tramlo.vantrel.graphics.layers.CellsBackLayer",
             "com.tramlo.vantrel.graphics.layers.BaseCellLayer",
             R"({"vars":[{"name":"_cells","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"}],)"
             R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_cells", &CellsBackLayer::_cells)
    .field("_field", &CellsBackLayer::_field)
    .method("initialise", &CellsBackLayer::initialise);

}  // namespace vantrel::graphics::layers
