/*
 * Makes a tile for each column cell and names its clip from the cell's place in the column, the
 * column's direction and type, and the cell's health. createdView fills _animations, the list from
 * cell to tile, which createView and removeView then keep up to date. For a platform move
 * duplicateCells first copies the tiles into a table by position; updateCells reads that table
 * while it rewrites the list, so the order of the single moves does not matter. Ids are interned,
 * and keepNames makes them when the level is built.
 */
#include "vantrel/graphics/layers/ColumnLayer.h"

#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <charconv>

#include "foundation/memory/InternedText.h"
#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/graphics/effects/EffectColumnDamage.h"
#include "vantrel/graphics/effects/EffectColumnDestroy.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/ViewBlocks.h"
#include "vantrel/graphics/layers/ColumnTile.h"

namespace vantrel::graphics::layers {

using game::Direction;
using game::stonesComponents::ColumnData;

// A tile per cell of a 9x9 board: a column's hits make its tiles again in
// the middle of a move, past the count the level started with.
constexpr std::size_t TILES_ROOM = 81;

ColumnLayer::ColumnLayer() : BaseCellLayer("layer_field_column") { _animations.reserve(TILES_ROOM); }
ColumnLayer::~ColumnLayer() = default;

std::string ColumnLayer::getPartId(const ColumnData& data, int index) { return partIdText(data, index); }

// With three cells and direction TOP, index 0 is the top, 1 the middle and 2 the bottom; with
// another direction index 0 is the bottom and 2 the top. Index 1 of a progress column facing RIGHT
// gives "middle_horizontal_progress". In a one-cell column the index 0 test wins, so the part is
// top or bottom, never middle.
const std::string& ColumnLayer::partIdText(const ColumnData& data, int index) {
  const int n = static_cast<int>(data.cellsArea.size());
  const bool up = data.direction == Direction::TOP;
  // The part, the way (none, vertical, horizontal) and whether it is a
  // progress column pick one of the 18 ids.
  int part = 1;
  if (index == 0)
    part = up ? 0 : 2;
  else if (index + 1 == n)
    part = up ? 2 : 0;
  int way = 0;
  if (data.direction == Direction::TOP || data.direction == Direction::BOTTOM)
    way = 1;
  else if (data.direction == Direction::LEFT || data.direction == Direction::RIGHT)
    way = 2;
  const int progress = data.type == ColumnData::PROGRESS ? 1 : 0;
  // Each thread fills its own slots, so no lock is needed here. A slot keeps only a pointer, which
  // relies on the interned string staying where it is.
  thread_local const std::string* ids[3][3][2] = {};
  const std::string*& id = ids[part][way][progress];
  if (id == nullptr) {
    static constexpr const char* PARTS[3] = {TOP, MIDDLE, BOTTOM};
    static constexpr const char* WAYS[3] = {"", "_vertical", "_horizontal"};
    std::string made = PARTS[part];
    made += WAYS[way];
    if (progress) made += "_progress";
    id = &foundation::memory::internedText(made);
  }
  return *id;
}

namespace {
// Ids are built in a kept buffer, then looked up: a known id makes nothing.
std::string& idBuffer(const std::string& text, std::string_view suffix) {
  // The next call on the same thread overwrites this buffer, so callers intern the result at once
  // and never hand out the buffer itself.
  thread_local std::string buffer;
  buffer.assign(text);
  buffer.append(suffix);
  return buffer;
}
}  // namespace

const std::string& ColumnLayer::joinedText(const std::string& text, std::string_view suffix) {
  return foundation::memory::internedText(idBuffer(text, suffix));
}

const std::string& ColumnLayer::joinedText(const std::string& text, std::string_view suffix, int number) {
  std::string& buffer = idBuffer(text, suffix);
  // A 32-bit int needs at most 11 characters with its sign. to_chars writes no terminator, so the
  // append stops at the returned end pointer.
  char digits[16];
  buffer.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
  return foundation::memory::internedText(buffer);
}

// For "top_vertical", level 2 gives "top_vertical2" and level 0 gives "top_vertical_destroyed".
const std::string& ColumnLayer::graphicText(const std::string& partId, int level) {
  return level < 1 ? joinedText(partId, "_destroyed") : joinedText(partId, {}, level);
}

std::string ColumnLayer::getGraphic(const std::string& partId, int level) { return graphicText(partId, level); }

void ColumnLayer::createdView() {
  // Made even without a table, then with no slots, so the snapshot pointer is set once this has
  // run.
  _duplicate = std::make_unique<vantrel::matrix::Table<TilePtr>>(_table ? _table->width() : 0,
                                                                 _table ? _table->height() : 0);
  _animations.clear();
  if (!_table) return;
  // Column by column, as the whole-table selection walks.
  for (int x = 0; x < _table->width(); ++x)
    for (int y = 0; y < _table->height(); ++y) {
      game::GameCell* cell = _table->getCell(x, y);
      if (cell && cell->isColumn()) createView(cell);
    }
  keepNames();
  // A move's hits may make every tile anew at once.
  if (!_animations.empty()) keepViewBlocks<ColumnTile>(_animations.size() + 16, std::string());
}

// Reads _table without a check: createdView calls it only after it has returned early for a null
// table.
void ColumnLayer::keepNames() const {
  // Every id the column's tiles and hits may name, taken with the level:
  // the first hit of each level and part would otherwise make it in a move.
  for (int x = 0; x < _table->width(); ++x)
    for (int y = 0; y < _table->height(); ++y) {
      const game::GameCell* cell = _table->getCell(x, y);
      const ColumnData* data = cell && cell->isColumn() ? cell->columnData.get() : nullptr;
      if (!data) continue;
      const auto& area = data->cellsArea;
      const auto at = std::find(area.begin(), area.end(), cell);
      // A cell that its column's area does not list has no index to build a name from, so it is
      // passed over.
      if (at == area.end()) continue;
      const std::string& part = partIdText(*data, static_cast<int>(at - area.begin()));
      const int health = data->cellHealth(cell);
      // Health 2 keeps the graphic ids for levels 0, 1 and 2, that is "_destroyed", "1" and "2"
      // after the part, and the explode ids for the same three levels.
      for (int level = 0; level <= health; ++level) {
        graphicText(part, level);
        joinedText(part, effects::EffectColumnDamage::EXPLODE, level);
      }
      joinedText(part, effects::EffectColumnDestroy::REMOVE);
    }
}

std::vector<ColumnLayer::Entry>::iterator ColumnLayer::find(const game::GameCell* cell) {
  return std::find_if(_animations.begin(), _animations.end(), [cell](const Entry& e) { return e.first == cell; });
}

ColumnTile* ColumnLayer::tileOf(const game::GameCell* cell) const {
  for (const Entry& e : _animations)
    if (e.first == cell) return e.second.get();
  return nullptr;
}

// Returns a borrowed pointer: the list and the display tree hold the tile. Null comes back for a
// cell without column data.
ColumnTile* ColumnLayer::createView(game::GameCell* cell) {
  if (!cell || !cell->columnData) return nullptr;
  const ColumnData& data = *cell->columnData;
  const auto place = std::find(data.cellsArea.begin(), data.cellsArea.end(), cell);
  // A cell that the area does not list is drawn as index 0 instead of being refused.
  const int index = place == data.cellsArea.end() ? 0 : static_cast<int>(place - data.cellsArea.begin());
  auto tile = foundation::memory::makeRecycled<ColumnTile>(graphicText(partIdText(data, index), data.cellHealth(cell)));
  const foundation::geom::Point p =
      _grid ? _grid->getPoint(cell->posX(), cell->posY()) : CellsLayer::getPointStatic(cell->posX(), cell->posY());
  tile->x(p.x);
  tile->y(p.y);
  // LEFT and RIGHT share the "_horizontal" ids, so the mirrored scale is what tells the two apart
  // on screen.
  tile->scaleX(data.direction == Direction::RIGHT ? -1.0f : 1.0f);
  // The tile carries its cell and position itself: duplicateCells files it by posX and posY, and
  // updateCells finds its old entry through cell. They must change together with the list.
  tile->cell = cell;
  tile->posX = cell->posX();
  tile->posY = cell->posY();
  // A cell has one entry at most: a second call points the present entry at the new tile, so
  // tileOf cannot meet an older one first.
  auto found = find(cell);
  if (found != _animations.end())
    found->second = tile;
  else
    _animations.emplace_back(cell, tile);
  addChild(tile);
  return tile.get();
}

void ColumnLayer::removeView(game::GameCell* cell) {
  auto found = find(cell);
  if (found == _animations.end()) return;
  // This copy keeps the tile alive after its entry is erased, until remove has run.
  TilePtr tile = found->second;
  _animations.erase(found);
  // The snapshot must not hand out a tile that is gone.
  if (_duplicate && _duplicate->getItem(tile->posX, tile->posY) == tile) _duplicate->putItem(tile->posX, tile->posY, nullptr);
  tile->remove();
}

bool ColumnLayer::explodeCell(game::Explosion*, game::GameCell*) { return false; }

void ColumnLayer::duplicateCells() {
  const int width = _table ? _table->width() : 0, height = _table ? _table->height() : 0;
  // The table is made again only when the board's size differs; otherwise its slots are reused.
  if (!_duplicate || _duplicate->width() != width || _duplicate->height() != height)
    _duplicate = std::make_unique<vantrel::matrix::Table<TilePtr>>(width, height);
  // Only the held slots are let go: most cells carry no column.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (_duplicate->getItemFast(x, y)) _duplicate->putItem(x, y, nullptr);
#ifdef M3_PLATFORM_VIEW_CHECK
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (_duplicate->getItem(x, y)) {
        std::fprintf(stderr, "column copy: slot %d,%d still held after the clear\n", x, y);
        std::abort();
      }
#endif
  for (const Entry& e : _animations) _duplicate->putItem(e.second->posX, e.second->posY, e.second);
}

// Gives cell1 the tile that the snapshot holds at cell2's position. Only the binding changes; the
// tile's x and y on screen are left alone. Without a snapshot, or with no tile in that slot,
// nothing happens.
void ColumnLayer::updateCells(game::GameCell* cell1, game::GameCell* cell2) {
  if (!_duplicate || !cell1 || !cell2) return;
  TilePtr tile = _duplicate->getItem(cell2->posX(), cell2->posY());
  if (!tile) return;
  // Take A with tile a and B with tile b changing places. The call (B, A) erases A's entry and
  // points B's at a. The call (A, B) then reads b from the snapshot; b still names B, but B's
  // entry now holds a, so the comparison keeps it from being erased, and A gets a new entry with
  // b.
  auto old = find(tile->cell);
  if (old != _animations.end() && old->second == tile) _animations.erase(old);
  // Searched after the erase, which shifts later entries and would spoil an iterator taken before
  // it.
  auto found = find(cell1);
  if (found != _animations.end())
    found->second = tile;
  else
    _animations.emplace_back(cell1, tile);
  tile->cell = cell1;
  tile->posX = cell1->posX();
  tile->posY = cell1->posY();
}

// Answers from the snapshot, not the list: a tile made since the last duplicateCells is not found
// here, but tileOf finds it.
lumen::display::DisplayObject* ColumnLayer::getView(int x, int y) {
  return _duplicate ? _duplicate->getItem(x, y).get() : nullptr;
}

// The list and the snapshot give up their shares before the base is disposed; from then on getView
// and tileOf return null.
void ColumnLayer::dispose() {
  _animations.clear();
  _duplicate.reset();
  BaseCellLayer::dispose();
}

INJECT_CLASS(ColumnLayer, "com.tramlo.vantrel.graphics.layers.ColumnLayer", "com.tramlo.vantrel.graphics.layers.BaseCellLayer",
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_grid","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"}],)"
             R"("methods":[{"name":"createdView","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_field", &ColumnLayer::_field)
    .field("_grid", &ColumnLayer::_grid)
    .method("createdView", &ColumnLayer::createdView);

}  // namespace vantrel::graphics::layers
