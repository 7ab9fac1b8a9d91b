/*
 * Makes one view per board position and keeps it with its model cell when that cell moves. The
 * views are held in two ways: _views finds one by position, _cellViews with _cellIndex finds one
 * by model cell, so a move alters the first and leaves the second alone. populateField builds both
 * and must come before any update; updateCellGraphics then moves the view, and updateCellGfx
 * copies the cell's state into it. Each refresh stamps _changedTime, from which popIsChanged works
 * out when the back should be redrawn.
 */
#include "vantrel/graphics/layers/CellsLayer.h"

#include <cmath>
#include <optional>
#include <string>

#include "display/tween/core/Animation.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/data/Size.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/graphics/gfx/Cell.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::layers {

CellsLayer::CellsLayer() : BaseCellLayer("layer_field_cells_base") {}
CellsLayer::~CellsLayer() = default;

void CellsLayer::initialise() {
  touchable = false;
  if (!_cellsStuffLayer) {
    _cellsStuffLayer = std::make_shared<lumen::display::BaseLayer>("layer_field_cells_stuff");
    addChild(_cellsStuffLayer);
  }
  _changedTime = 0;
}

void CellsLayer::create() {
  // The views have to exist first, because hideArrowsAndLocks walks the table that populateField
  // fills.
  populateField();
  hideAssistCells();
  hideArrowsAndLocks();
}

void CellsLayer::populateField() {
  if (!_cellsStuffLayer) initialise();
  _tableWidth = _table ? _table->width() : 0;
  _tableHeight = _table ? _table->height() : 0;
  // The old views leave the display tree while their entries still own them; clearing the list
  // first would lose the pointers needed here.
  for (const Entry& entry : _cellViews) _cellsStuffLayer->removeChild(entry.second.get(), true);
  _cellViews.clear();
  // The index holds places in _cellViews, so the two are cleared together; a stale place would
  // lead to the wrong entry or past the end.
  _cellIndex.clear();
  _views = std::make_unique<vantrel::matrix::Table<CellPtr>>(_tableWidth, _tableHeight);
  _cellViews.reserve(static_cast<std::size_t>(std::max(0, _tableWidth * _tableHeight)));
  // Column by column, as every walk of the board goes.
  for (int x = 0; x < _tableWidth; ++x) {
    for (int y = 0; y < _tableHeight; ++y) {
      auto view = std::make_shared<gfx::Cell>(x, y);
      updateViewPosition(view.get());
      _cellsStuffLayer->addChild(view);
      _views->putItem(x, y, view);
      // A position without a model cell still has a view in the table, reached by position but not
      // through viewOf.
      if (game::GameCell* cell = _table->getCell(x, y)) {
        // The size before the append is the place the new entry is about to take.
        _cellIndex[cell] = _cellViews.size();
        _cellViews.emplace_back(cell, view);
      }
    }
  }
}

gfx::Cell* CellsLayer::viewOf(const game::GameCell* cell) const {
  // populateField never stores a null key, so a null cell finds no view. updateCellGraphics and
  // updateCellGfx rely on this and look the view up before they read the cell.
  auto found = _cellIndex.find(cell);
  return found == _cellIndex.end() ? nullptr : _cellViews[found->second].second.get();
}

void CellsLayer::updateCellGraphics(game::GameCell* cell) {
  gfx::Cell* view = viewOf(cell);
  if (!view) return;
  const int x1 = view->posX(), y1 = view->posY();
  const int x2 = cell->posX(), y2 = cell->posY();
  if ((x1 != x2 || y1 != y2) && _views) {
    // The view still has the old position and the cell already has the new one. For a cell gone
    // from (1, 2) to (3, 2), the swap puts its view at (3, 2) and the view that was there at (1,
    // 2), so no position loses its view. Both views must then be told their new places, or the
    // next comparison would start from a wrong one.
    _views->swap(x1, y1, x2, y2);
    view->setPosX(x2);
    view->setPosY(y2);
    updateViewPosition(view);
    gfx::Cell* other = _views->getItem(x1, y1).get();
    if (other && other != view) {
      other->setPosX(x1);
      other->setPosY(y1);
      updateViewPosition(other);
    }
  }
  updateCellGfx(cell);
}

void CellsLayer::updateCellGfx(game::GameCell* cell) {
  gfx::Cell* view = viewOf(cell);
  if (!view) return;
  setCellBorderType(view, cell->borderType);
  setCellPlatform(view, cell->platformOrUnion());
  setCellVisible(view, !cell->isNull);
  // A null cell is only hidden: its mirror, rune escape and colour keep their last values until
  // the cell is no longer null.
  if (!cell->isNull) {
    setMirrorVisible(view, cell->mirror);
    setRuneEscapeVisible(view, cell->isRuneEscape, cell->getDirection());
    setCellColor(view, cell);
  }
  // Every refresh restarts the wait, so a run of updates ends in one redraw after the last of
  // them.
  _changedTime = tween::core::Animation::getTimer();
}

void CellsLayer::updateViewPosition(gfx::Cell* view) {
  const foundation::geom::Point point = getPoint(view->posX(), view->posY());
  view->x(point.x);
  view->y(point.y);
}

void CellsLayer::setCellColor(gfx::Cell* view, game::GameCell* cell) {
  // Sand or ice suppresses the cell colour: with iceLevel 1 the view's colour is cleared, with
  // iceLevel 0 and no sand it gets the colour's name.
  const bool sand = cell->getStone() && cell->getStone()->isSand();
  if (cell->cellColor && !sand && cell->iceLevel <= 0)
    view->setCellColor(std::string(cell->cellColor->nameColor()));
  else
    view->setCellColor(std::nullopt);
}

void CellsLayer::hideArrowsAndLocks() {
  if (!_views) return;
  for (int x = 0; x < _tableWidth; ++x)
    for (int y = 0; y < _tableHeight; ++y)
      if (gfx::Cell* view = _views->getItem(x, y).get()) {
        updateTouchableCell(view);
        view->setRuneEscapeVisible(false, nullptr);
      }
}

void CellsLayer::updateTouchableCell(gfx::Cell* view) { view->touchable = true; }

bool CellsLayer::inRange(int x, int y) const { return x >= 0 && x < _tableWidth && y >= 0 && y < _tableHeight; }

foundation::geom::Point CellsLayer::getPoint(int x, int y) const { return getPointStatic(x, y); }

foundation::geom::Point CellsLayer::getPointStatic(int x, int y) {
  // CELL_SIZE / 2 is the whole number 32, so cell (3, 1) is centred at (224, 96).
  return foundation::geom::Point(static_cast<float>(x * CELL_SIZE + CELL_SIZE / 2),
                                 static_cast<float>(y * CELL_SIZE + CELL_SIZE / 2));
}

foundation::geom::Point CellsLayer::getDiscretePoint(float x, float y) const { return getDiscretePointStatic(x, y); }

foundation::geom::Point CellsLayer::getDiscretePointStatic(float x, float y) {
  // Takes fractions of a cell, for places between centres: (1.5, 0) gives (128, 32).
  return foundation::geom::Point(x * 64.0f + 32.0f, y * 64.0f + 32.0f);
}

foundation::geom::Point CellsLayer::getPoint2(const game::GameCell* cell) const {
  foundation::geom::Point point = getPoint(cell->posX(), cell->posY());
  const auto& motion = cell->motionData;
  // Only motion into a portal shifts the point, by half a cell per unit of pivot: cell (2, 3) is
  // centred at (160, 224), and a pivot of (0, 1) moves that to (160, 256).
  if (motion && motion->motionType == game::stonesComponents::MotionData::TYPE_PORTAL_IN && motion->portalPivot) {
    point.x += static_cast<float>(motion->portalPivot->x() * CELL_SIZE) * 0.5f;
    point.y += static_cast<float>(motion->portalPivot->y() * CELL_SIZE) * 0.5f;
  }
  return point;
}

foundation::geom::Point CellsLayer::getPosterCenterPoint(const game::data::Poster& poster) const {
  const game::GameCell* topLeft = poster.cellTopLeft();
  // A poster without a top-left cell is measured from position (0, 0).
  const int left = topLeft ? topLeft->posX() : 0;
  const int top = topLeft ? topLeft->posY() : 0;
  const double width = poster.size().width, height = poster.size().height;
  return foundation::geom::Point(static_cast<float>(std::trunc(left * 64 + width * 64 * 0.5)),
                                 static_cast<float>(std::trunc(top * 64 + (height * 64 + 64) * 0.5)));
}

gfx::Cell* CellsLayer::getCell(int x, int y) const { return _views ? _views->getItem(x, y).get() : nullptr; }

lumen::display::DisplayObject* CellsLayer::getView(int x, int y) { return getCell(x, y); }

BaseCellLayer::DisplayObjectPtr CellsLayer::getClone(lumen::display::DisplayObject* view) {
  auto* cell = dynamic_cast<gfx::Cell*>(view);
  // A clone carries only the mirror and the colour, so a view with neither has none. The copy is
  // made for cell (0, 0) and is not placed here.
  if (!cell || (!cell->getMirror() && !cell->cellColor)) return nullptr;
  auto copy = std::make_shared<gfx::Cell>(0, 0);
  copy->copyMirror(cell->getMirror());
  copy->setCellColor(cell->cellColor);
  return copy;
}

void CellsLayer::setCellBorderType(gfx::Cell* view, int value) { view->borderType = value; }
void CellsLayer::setCellPlatform(gfx::Cell* view, bool value) { view->platform = value; }
void CellsLayer::setCellVisible(gfx::Cell* view, bool value) { view->visible(value); }
void CellsLayer::setMirrorVisible(gfx::Cell* view, bool value) { view->setMirrorVisible(value); }
void CellsLayer::setClinchVisible(gfx::Cell* view, int id, bool value) { view->setClinchVisible(id, value); }
void CellsLayer::setRuneEscapeVisible(gfx::Cell* view, bool value, const game::Direction* direction) {
  view->setRuneEscapeVisible(value, direction);
}

foundation::geom::Rectangle CellsLayer::getFieldRect() {
  // _table must be set by now. The area is counted in cells and scaled to units: 9 cells wide
  // becomes 576.
  foundation::geom::Rectangle area = _table->getAreaRect();
  return foundation::geom::Rectangle(area.x * CELL_SIZE, area.y * CELL_SIZE, area.width * CELL_SIZE,
                                     area.height * CELL_SIZE);
}

int CellsLayer::popIsChanged() {
  // Zero means that nothing is pending. After a change stamped at 10.0, a call at 10.25 answers
  // CHANGE_STATE_NEED_WAIT and keeps the stamp, one at 10.5 answers CHANGE_STATE_UPDATE and clears
  // it, and the next answers CHANGE_STATE_NO_CHANGE. The update is thus reported once, to whoever
  // asks first.
  if (!(_changedTime > 0)) return CHANGE_STATE_NO_CHANGE;
  if (tween::core::Animation::getTimer() - _changedTime >= TIME_WAIT_TO_REDRAW) {
    _changedTime = 0;
    return CHANGE_STATE_UPDATE;
  }
  return CHANGE_STATE_NEED_WAIT;
}

INJECT_CLASS(CellsLayer, "com.tramlo.vantrel.graphics.layers.CellsLayer", "com.tramlo.vantrel.graphics.layers.BaseCellLayer",
             R"({"methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .method("initialise", &CellsLayer::initialise);

}  // namespace vantrel::graphics::layers
