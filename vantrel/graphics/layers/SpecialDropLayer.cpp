/*
 * Keeps the arrow views of special drop sources in step with the model cells. updateCellView
 * decides whether a cell needs a single view, a shared poly view or none, and setThumbStones
 * creates or removes it. _cellsSpecial maps cells to views, while _tableCells remembers which cell
 * was last registered at a position. A board move runs duplicateCells, then swap for the moved
 * cells, then updateTable; swapCells carries views along belts in one call. A poly view is mapped
 * under its source cells, not under the centre it is drawn on.
 */
#include "vantrel/graphics/layers/SpecialDropLayer.h"

#include <algorithm>
#include <cmath>
#ifdef M3_BARE_BELT_CHECK
#include <cstdio>
#include <cstdlib>
#endif

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/DropData.h"
#include "vantrel/graphics/FieldItemsVisibilityController.h"
#include "vantrel/graphics/layers/LayersSortOrder.h"
#include "vantrel/graphics/specialDrop/SpecialDropArrowFactory.h"
#include "vantrel/graphics/specialDrop/SpecialDropArrowView.h"

namespace vantrel::graphics::layers {

using game::CellDropArrowType;
using game::Direction;
using game::GameCell;

SpecialDropLayer::ViewPtr SpecialDropLayer::ViewMap::get(const GameCell* cell) const {
  for (const auto& entry : _entries)
    if (entry.first == cell) return entry.second;
  return nullptr;
}

// A known cell keeps its place in the walk order and only its view changes: with A, B stored,
// putting A again still walks A, B.
void SpecialDropLayer::ViewMap::put(GameCell* cell, ViewPtr view) {
  for (auto& entry : _entries)
    if (entry.first == cell) {
      entry.second = std::move(view);
      return;
    }
  _entries.emplace_back(cell, std::move(view));
}

void SpecialDropLayer::ViewMap::erase(const GameCell* cell) {
  auto found = std::find_if(_entries.begin(), _entries.end(), [cell](const auto& e) { return e.first == cell; });
  if (found != _entries.end()) _entries.erase(found);
}

const std::vector<const Direction*>& SpecialDropLayer::DIR_CHECK_POLY_ARROW() {
  static const std::vector<const Direction*> order{Direction::LEFT, Direction::RIGHT, Direction::TOP, Direction::BOTTOM};
  return order;
}

SpecialDropLayer::SpecialDropLayer()
    : layerForSmallViews(std::make_shared<lumen::display::BaseLayer>(LayersSortOrder::LAYER_FIELD_SPECIAL_DROP_SMALL)),
      layerForBigViews(std::make_shared<lumen::display::BaseLayer>(LayersSortOrder::LAYER_FIELD_SPECIAL_DROP_BIG)) {
  layerForSmallViews->touchable = false;
  layerForBigViews->touchable = false;
}

SpecialDropLayer::~SpecialDropLayer() = default;

void SpecialDropLayer::initializeCells() {
  // The table is made once, with the size the board has at the first call; with no board it is 0
  // by 0.
  if (_inited) return;
  _inited = true;
  const int width = _table ? _table->width() : 0, height = _table ? _table->height() : 0;
  _tableCells = std::make_unique<vantrel::matrix::Table<GameCell*>>(width, height);
}

GameCell* SpecialDropLayer::tableCell(int x, int y) const { return _tableCells ? _tableCells->getItem(x, y) : nullptr; }

// Prefers the field's table to the inherited one, the same choice inRange makes, so a checked
// position is looked up in the table it was checked against.
GameCell* SpecialDropLayer::boardCell(int x, int y) const {
  if (_field && _field->table()) return _field->table()->getCell(x, y);
  return _table ? _table->getCell(x, y) : nullptr;
}

bool SpecialDropLayer::inRange(int x, int y) const {
  const game::FieldTable* table = _field && _field->table() ? _field->table() : _table;
  return table && x >= 0 && x < table->width() && y >= 0 && y < table->height();
}

void SpecialDropLayer::updateCellGraphics(GameCell* cell) {
  if (!cell) return;
  updateCellView(cell, cell->posX(), cell->posY(), cell->dropData.get());
}

// A cell with its own drop arrow is handled first and never becomes a poly centre. Any other cell
// is tested as a centre, by looking for special sources around it that flow away from it.
void SpecialDropLayer::updateCellView(GameCell* cell, int x, int y, game::stonesComponents::DropData* dropData) {
  initializeCells();
  if (inRange(x, y) && CellDropArrowType::hasDropArrow(dropData)) {
    const StoneList* stones = dropData->getSpecialDropStones().get();
    if (!CellDropArrowType::isSpecialDropArrow(dropData)) {
      // Null stones tell setThumbStones to take away a single view, here because the arrow is no
      // longer a special one.
      stones = nullptr;
    } else if (getMasterPolySpecialCell(cell, x, y)) {
      // A poly view's source never gets a view of its own.
      if (!_cellsSpecial.get(cell)) stones = nullptr;
    }
    setThumbStones(cell, x, y, stones, false, {});
    return;
  }
  std::unique_ptr<CellSet> sources = getSpecialPolyArrowSourceCells(x, y);
  // One source with a view is enough to stop, so repeated updates of a centre do not stack a
  // second poly view on it.
  if (!sources || isExistView(sources.get())) return;
  const StoneList merged = mergeStonesFromSources(sources.get());
  setThumbStones(cell, x, y, &merged, true, getDirectionByNeighbours(x, y, sources.get()));
  // The model learns that the cell is a poly centre.
  if (!merged.empty() && cell && cell->dropData) cell->dropData->setDropArrow(CellDropArrowType::SPECIAL_SURROUNDED);
}

// Collects the direct neighbours that are SPECIAL sources and drop away from this position. For
// the centre (3,3) the left neighbour (2,3) counts only if its own direction is LEFT. The result
// is null or holds at least one cell, in the order of DIR_CHECK_POLY_ARROW.
std::unique_ptr<SpecialDropLayer::CellSet> SpecialDropLayer::getSpecialPolyArrowSourceCells(int x, int y) const {
  if (!_specialDropArrowFactory || !_specialDropArrowFactory->isSupportingPolyArrows()) return nullptr;
  std::unique_ptr<CellSet> sources;
  for (const Direction* d : DIR_CHECK_POLY_ARROW()) {
    const int nx = x + d->x(), ny = y + d->y();
    if (!inRange(nx, ny)) continue;
    GameCell* neighbour = boardCell(nx, ny);
    if (!neighbour || !neighbour->dropData) continue;
    if (neighbour->dropData->getDropArrow() == CellDropArrowType::SPECIAL && neighbour->getDirection() == d) {
      if (!sources) sources = std::make_unique<CellSet>();
      sources->push_back(neighbour);
    }
  }
  return sources;
}

// Asks the question from the source's side: each neighbour is tried as a centre, and the one whose
// source set contains this cell is returned. Null means the cell belongs to no poly view.
GameCell* SpecialDropLayer::getMasterPolySpecialCell(GameCell* cell, int x, int y) const {
  for (const Direction* d : DIR_CHECK_POLY_ARROW()) {
    const int nx = x + d->x(), ny = y + d->y();
    if (!inRange(nx, ny)) continue;
    std::unique_ptr<CellSet> sources = getSpecialPolyArrowSourceCells(nx, ny);
    if (sources && std::find(sources->begin(), sources->end(), cell) != sources->end()) return boardCell(nx, ny);
  }
  return nullptr;
}

// Turns each source's offset from the centre into a direction, with y growing downwards: for the
// centre (4,4) a source at (4,3) gives dy = -1, so TOP. A source that is not a direct neighbour
// adds nothing.
SpecialDropLayer::DirectionList SpecialDropLayer::getDirectionByNeighbours(int x, int y, const CellSet* sources) const {
  DirectionList out;
  if (!sources) return out;
  for (const GameCell* source : *sources) {
    const int dx = source->posX() - x, dy = source->posY() - y;
    if (dx == 0 && dy == -1) out.push_back(Direction::TOP);
    else if (dx == 0 && dy == 1) out.push_back(Direction::BOTTOM);
    else if (dx == -1 && dy == 0) out.push_back(Direction::LEFT);
    else if (dx == 1 && dy == 0) out.push_back(Direction::RIGHT);
  }
  return out;
}

SpecialDropLayer::StoneList SpecialDropLayer::mergeStonesFromSources(const CellSet* sources) const {
  StoneList merged;
  if (!sources) return merged;
  for (const GameCell* source : *sources) {
    if (!source->dropData || !source->dropData->getSpecialDropStones()) continue;
    for (const auto& stone : *source->dropData->getSpecialDropStones()) {
      if (!stone) continue;
      // Two stones count as the same thumbnail when type, effect, mark and level all agree; the
      // first one met is kept. Two sources that both drop the same plain stone thus show it once.
      const bool known = std::any_of(merged.begin(), merged.end(), [&](const auto& kept) {
        return kept->stoneType() == stone->stoneType() && kept->effect() == stone->effect() &&
               kept->mark == stone->mark && kept->level() == stone->level();
      });
      if (!known) merged.push_back(stone);
    }
  }
  return merged;
}

// Creates a view when there are stones and no view yet, and removes a single view when there are
// no stones. With both present the existing view stays as it is.
void SpecialDropLayer::setThumbStones(GameCell* cell, int x, int y, const StoneList* stones, bool isPolyDrop,
                                      const DirectionList& polyDirections) {
  ViewPtr view = _cellsSpecial.get(cell);
  const bool any = stones && !stones->empty();
  if (any && !view) {
    if (!_specialDropArrowFactory) return;
    const Direction* fall = cell ? cell->getDirection() : nullptr;
    // Only a single view on a cell that falls towards TOP gets its stones turned by half a turn;
    // this is separate from the rotation of the whole view below.
    const double stonesRotation = !isPolyDrop && fall == Direction::TOP ? M_PI : 0;
    view = _specialDropArrowFactory->internalCreateSpecialDropArrowView(cell, *stones, isPolyDrop, polyDirections,
                                                                        stonesRotation);
    if (!view) return;
    view->initialize();
    addSpecialDropArrow(view, cell, isPolyDrop);
    if (_tableCells) _tableCells->putItem(x, y, cell);
    if (isPolyDrop) {
      // The directions lead back from the centre to the sources. Each source maps to the same
      // view, which lets isExistView find it and getView return it at a source's position.
      for (const Direction* d : polyDirections) {
        GameCell* source = boardCell(x + d->x(), y + d->y());
        if (!source) continue;
        if (_tableCells) _tableCells->putItem(source->posX(), source->posY(), source);
        _cellsSpecial.put(source, view);
      }
    } else {
      _cellsSpecial.put(cell, view);
      if (fall && fall != Direction::EMPTY) view->rotation(static_cast<float>(fall->rotation()));
    }
    return;
  }
  // A poly view is left alone here, since it is shared and one source without stones must not take
  // it from the others.
  if (!any && view && !view->isPolydropArrow()) removeSpecialDropArrow(view, cell);
}

void SpecialDropLayer::addSpecialDropArrow(const ViewPtr& view, GameCell* cell, bool isPolyDrop) {
  if (!view || !cell) return;
  // Cells are 64 units wide and the view sits on the centre: the cell (2,1) gives x = 160 and y =
  // 96.
  view->x(static_cast<float>(64 * cell->posX() + 32));
  view->y(static_cast<float>(64 * cell->posY() + 32));
  (isPolyDrop ? layerForBigViews : layerForSmallViews)->addChild(view);
}

void SpecialDropLayer::removeSpecialDropArrow(const ViewPtr& view, GameCell* cell) {
  if (!view) return;
  view->destroy();
  // An empty view left in the layer would keep it counted as holding items.
  view->removeFromParent(true);
  // Both indexes drop the cell, or getView could still reach the destroyed view.
  if (_tableCells && cell) _tableCells->putItem(cell->posX(), cell->posY(), nullptr);
  _cellsSpecial.erase(cell);
}

SpecialDropLayer::ViewPtr SpecialDropLayer::getSpecialDropArrow(GameCell* cell) const { return _cellsSpecial.get(cell); }

bool SpecialDropLayer::isExistView(const CellSet* sources) const {
  if (!sources) return false;
  return std::any_of(sources->begin(), sources->end(), [this](GameCell* c) { return _cellsSpecial.get(c) != nullptr; });
}

lumen::display::DisplayObject* SpecialDropLayer::getView(int posX, int posY) {
  GameCell* cell = tableCell(posX, posY);
  if (!cell) return nullptr;
  // Between duplicateCells and updateTable a view that has not been swapped is found only in
  // _duplicate, so that map is asked first. The maps keep ownership of the returned pointer.
  if (ViewPtr set = _duplicate.get(cell)) return set.get();
  return _cellsSpecial.get(cell).get();
}

BaseCellLayer::DisplayObjectPtr SpecialDropLayer::getClone(lumen::display::DisplayObject* view) {
  auto* special = dynamic_cast<specialDrop::SpecialDropArrowView*>(view);
  return special ? special->clone() : nullptr;
}

void SpecialDropLayer::nextFallStone(game::GameStone* stone) {
  if (!stone || !stone->spawnedCell) return;
  if (ViewPtr view = _cellsSpecial.get(stone->spawnedCell)) view->actionAnimate(stone->spawnedCell);
}

// First step of a move: every view is set aside under its old cell, and _cellsSpecial is left
// empty for swap to fill.
void SpecialDropLayer::duplicateCells() {
  _duplicate.clear();
  for (const auto& [cell, view] : _cellsSpecial.entries()) _duplicate.put(cell, view);
  _cellsSpecial.clear();
}

// Second step. The cells already carry their new positions while _tableCells still lists the old
// occupants. If B now stands at (2,1), where the table lists A, then A's view passes to B.
// Refreshing the table earlier would lose that link.
void SpecialDropLayer::swap(GameCell* cell1, GameCell* cell2) {
  for (GameCell* present : {cell1, cell2}) {
    if (!present) continue;
    GameCell* registered = tableCell(present->posX(), present->posY());
    if (!registered) continue;
    if (ViewPtr view = _duplicate.get(registered)) {
      // Taken out so that updateTable does not hand the view back to the old cell.
      _duplicate.erase(registered);
      _cellsSpecial.put(present, view);
    }
  }
}

// Last step: views that no swap claimed return to their own cells, and the table is filled again
// from the cells' current positions.
void SpecialDropLayer::updateTable() {
  if (_tableCells) _tableCells->dispose();
  for (const auto& [cell, view] : _duplicate.entries()) _cellsSpecial.put(cell, view);
  _duplicate.clear();
  if (_tableCells)
    for (const auto& [cell, view] : _cellsSpecial.entries()) _tableCells->putItem(cell->posX(), cell->posY(), cell);
}

void SpecialDropLayer::swapCells(const std::vector<std::pair<GameCell*, GameCell*>>& cellsToSwap) {
  // With no view on any cell there is nothing to carry (a board without drop
  // cells, or headless play).
  const bool bare = _cellsSpecial.empty();
#ifndef M3_BARE_BELT_CHECK
  if (bare) {
    updateTable();
    return;
  }
#endif
  // Every view is read before any is written, so chains and cycles are safe.
  _tempViews.clear();
  for (const auto& [from, to] : cellsToSwap) _tempViews.put(from, _cellsSpecial.get(from));
  // Take A to B and B to A, with a view on A only. _tempViews holds A's view and a null for B, so
  // B receives the view and A is erased. Reading _cellsSpecial directly would find the view on B
  // in the second round and give it back to A.
  for (const auto& [from, to] : cellsToSwap) {
    if (ViewPtr view = _tempViews.get(from))
      _cellsSpecial.put(to, view);
    else
      _cellsSpecial.erase(to);
  }
  // Cleared at once, so these extra references do not keep views alive.
  _tempViews.clear();
#ifdef M3_BARE_BELT_CHECK
  // In this checking build the shortcut above is compiled out, and the full pass has to prove that
  // a layer without views stays without them.
  if (bare && !_cellsSpecial.empty()) {
    std::fprintf(stderr, "M3_BARE_BELT_CHECK: a drop layer with no view gained %zu in a belt's swap\n",
                 _cellsSpecial.size());
    std::abort();
  }
#endif
  updateTable();
}

void SpecialDropLayer::updateAlphaClipping(int posX, int posY, bool visible, float alpha) {
  lumen::display::DisplayObject* view = getView(posX, posY);
  if (!view) return;
  // A poly view appears here once per source, and any source at a visible position keeps it shown.
  // With sources (2,3) and (4,3), fading (2,3) to 0.4 while (4,3) is visible leaves alpha at 1.
  // Without a controller every mapped cell counts as visible.
  for (const auto& [cell, mapped] : _cellsSpecial.entries()) {
    if (mapped.get() != view) continue;
    if (_visibilityController && !_visibilityController->visiblePosition(cell->posX(), cell->posY())) continue;
    visible = true;
    if (cell->posX() != posX || cell->posY() != posY) alpha = 1;
  }
  view->visible(visible);
  view->alpha(alpha);
}

bool SpecialDropLayer::hasAnyClipAlphaItem() {
  return layerForSmallViews->numChildren() > 0 || layerForBigViews->numChildren() > 0;
}

void SpecialDropLayer::dispose() {
  for (const auto& [cell, view] : _cellsSpecial.entries()) {
    // A poly view met again through another source is no longer inited.
    if (!view->inited()) continue;
    view->destroy();
    view->removeFromParent(true);
  }
  // Filled only if the layer is disposed of between duplicateCells and updateTable.
  for (const auto& [cell, view] : _duplicate.entries())
    if (view->inited()) {
      view->destroy();
      view->removeFromParent(true);
    }
  _cellsSpecial.clear();
  _duplicate.clear();
  _tempViews.clear();
  PlatformMovedCellLayer::dispose();
}

INJECT_CLASS(SpecialDropLayer, "com.tramlo.vantrel.graphics.layers.SpecialDropLayer",
             "com.tramlo.vantrel.graphics.layers.PlatformMovedCellLayer",
             R"({"vars":[{"name":"_specialDropArrowFactory","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.specialDrop.SpecialDropArrowFactory"},)"
             R"({"name":"_visibilityController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.FieldItemsVisibilityController"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"}]})")
    .ctor<>()
    .field("_specialDropArrowFactory", &SpecialDropLayer::_specialDropArrowFactory)
    .field("_visibilityController", &SpecialDropLayer::_visibilityController)
    .field("_field", &SpecialDropLayer::_field);

}  // namespace vantrel::graphics::layers
