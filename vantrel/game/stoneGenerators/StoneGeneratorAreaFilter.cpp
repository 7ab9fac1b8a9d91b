/*
 * Narrows a list of candidate items to the kinds that can be put on a cell without joining a match
 * there. filterStoneTypesByNeighbours copies the candidates, gathers the kinds to ban as type and
 * level pairs, then strikes out the matching items. Both it and completesMatch read neighbours
 * through a 5x5 cache that takeNear centres on the cell and nearAt fills on demand, so takeNear
 * has to come first. Lists are reused members: a returned reference holds its contents just until
 * the next call that refills it.
 */
#include "vantrel/game/stoneGenerators/StoneGeneratorAreaFilter.h"

#include <algorithm>

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/stoneGenerators/StoneGenerator.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorItem.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorItemConfig.h"

namespace vantrel::game::stoneGenerators {

// The field and the square rule are read once, so the generator needs its field set and must be
// fully constructed: checkSquareNeighbours is virtual.
StoneGeneratorAreaFilter::StoneGeneratorAreaFilter(StoneGenerator& generator)
    : _field(generator.field()),
      _checkSquareNeighbours(generator.checkSquareNeighbours()) {
  _typesToFilter.reserve(32);
  // Nine entries fit a 3x3 window without reallocation.
  _filterByTypeTempArray.reserve(9);
  _filterByAreaResultArray.reserve(9);
  _countByTypeTempDic.reserve(9);
}

StoneGeneratorAreaFilter::~StoneGeneratorAreaFilter() = default;

// Collects each kind that occurs at least minCount times in the area, leaving out the stone at
// (skipX, skipY). It reads the board itself, so stones passed to assume have no effect here.
StoneGeneratorAreaFilter::FilterTypes& StoneGeneratorAreaFilter::getFilterTypeByArea(selector::Area& area,
                                                                                    int minCount, int skipX,
                                                                                    int skipY) {
  _filterByAreaResultArray.clear();
  _filterByTypeTempArray.clear();
  _countByTypeTempDic.clear();
  FieldTable* table = _field ? _field->table() : nullptr;
  if (!table) return _filterByAreaResultArray;
  // The board's own selection of live stones that can match, walked here
  // without the selector's calls: a spawn asks this for up to six small
  // windows.
  const FieldTable::Cells& grid = *table->cells();
  // Clamping keeps the walk on the board: an area from -1 up to bound 2 visits columns 0 and 1.
  const int x0 = std::max(area.posX(), 0);
  const int x1 = std::min(area.boundsX(), grid.width());
  const int y0 = std::max(area.posY(), 0);
  const int y1 = std::min(area.boundsY(), grid.height());
  for (int x = x0; x < x1; ++x)
    for (int y = y0; y < y1; ++y) {
      if (area.inHole(x, y)) continue;
      const GameCell* cell = grid.getItemFast(x, y).get();
      if (!cell || cell->isNull) continue;
      GameStone* stone = cell->getStone().get();
      if (!stone || !stone->stoneType()->canMatch || stone->isDestroyed()) continue;
      _filterByTypeTempArray.push_back(stone);
    }
  // The skipped stone is still included in this size, which makes it an upper bound good enough
  // for an early exit.
  if (static_cast<int>(_filterByTypeTempArray.size()) < minCount) return _filterByAreaResultArray;
  for (GameStone* stone : _filterByTypeTempArray) {
    if (stone->posX() == skipX && stone->posY() == skipY) continue;
    const StoneType* type = stone->stoneType();
    // Regular kinds share one count across levels; others count per level, so levels 1 and 2 of
    // such a kind give two counts of one.
    const int keyLevel = type->regular ? 0 : stone->getLevel();
    KeyCount* entry = nullptr;
    for (KeyCount& candidate : _countByTypeTempDic) {
      if (candidate.type == type && candidate.level == keyLevel) {
        entry = &candidate;
        break;
      }
    }
    if (!entry) {
      _countByTypeTempDic.push_back({type, keyLevel, 0});
      entry = &_countByTypeTempDic.back();
    }
    // Testing for equality adds a kind once, when it reaches minCount, however many more follow.
    if (++entry->count == minCount) _filterByAreaResultArray.emplace_back(type, stone->getLevel());
  }
  return _filterByAreaResultArray;
}

// Makes the listed stones read as `kind` at their own positions until the next call; a null kind
// ends this. The list is kept by pointer and must outlive its use. Cells already cached change
// after the next takeNear.
void StoneGeneratorAreaFilter::assume(const StoneType* kind, const std::vector<GameStone*>* stones) {
  _assumedKind = kind;
  _assumed = kind ? stones : nullptr;
}

// Compares types alone, not levels, and never looks at the cell itself. `kind` must not be null,
// since empty neighbours read as a null type.
bool StoneGeneratorAreaFilter::completesMatch(int x, int y, const StoneType* kind) {
  takeNear(x, y);
  auto like = [&](int dx, int dy) { return nearAt(x + dx, y + dy).type == kind; };
  const bool row = (like(-1, 0) && (like(-2, 0) || like(1, 0))) || (like(1, 0) && like(2, 0));
  const bool column = (like(0, -1) && (like(0, -2) || like(0, 1))) || (like(0, 1) && like(0, 2));
  if (row || column) return true;
  if (!_checkSquareNeighbours) return false;
  // Each pass tests one of the four 2x2 squares holding the cell; its other three cells must all
  // be of the kind.
  for (int dx : {-1, 1})
    for (int dy : {-1, 1})
      if (like(dx, 0) && like(0, dy) && like(dx, dy)) return true;
  return false;
}

void StoneGeneratorAreaFilter::takeNear(int x, int y) {
  _nearX = x;
  _nearY = y;
  // A new stamp makes all cached entries stale without clearing them. When the counter wraps to 0,
  // the old marks are wiped so that none can equal a reused stamp.
  if (++_nearStamp == 0) {
    for (Near& near : _near) near.read = 0;
    _nearStamp = 1;
  }
  FieldTable* table = _field ? _field->table() : nullptr;
  const FieldTable::Cells* grid = table ? table->cells() : nullptr;
  _nearWidth = grid ? grid->width() : 0;
  _nearHeight = grid ? grid->height() : 0;
  _nearCells = _nearWidth > 0 && _nearHeight > 0 ? &grid->getItemFast(0, 0) : nullptr;
}

const StoneGeneratorAreaFilter::Near& StoneGeneratorAreaFilter::nearAt(int x, int y) {
  const int dx = x - _nearX + 2;
  const int dy = y - _nearY + 2;
  const bool kept = dx >= 0 && dx < 5 && dy >= 0 && dy < 5;
  // Positions beyond the 5x5 block share one uncached slot, which the next such read overwrites.
  Near& near = kept ? _near[static_cast<std::size_t>(dx + dy * 5)] : _far;
  if (kept && near.read == _nearStamp) return near;
  near.read = _nearStamp;
  // A null type means nothing matchable is there; the level has meaning only beside a non-null
  // type.
  near.type = nullptr;
  // Without a grid the width and height are 0, so every read ends here before _nearCells is used.
  if (x < 0 || x >= _nearWidth || y < 0 || y >= _nearHeight) return near;
  // Assumed stones take precedence over what the board holds at their position.
  if (_assumed) {
    for (const GameStone* stone : *_assumed)
      if (stone && stone->posX() == x && stone->posY() == y) {
        near.type = _assumedKind;
        near.level = 1;
        return near;
      }
  }
  const GameCell* cell = _nearCells[static_cast<std::size_t>(x + y * _nearWidth)].get();
  if (!cell || cell->isNull) return near;
  GameStone* stone = cell->getStone().get();
  if (!stone || !stone->stoneType()->canMatch || stone->isDestroyed()) return near;
  near.type = stone->stoneType();
  near.level = stone->getLevel();
  return near;
}

// Bans the shared kind of two stones; checking `first` for null covers both, as the types must be
// equal.
bool StoneGeneratorAreaFilter::addPair(const Near& first, const Near& second) {
  if (!first.type || first.type != second.type || (!first.type->regular && first.level != second.level)) return false;
  _typesToFilter.emplace_back(second.type, second.level);
  return true;
}

bool StoneGeneratorAreaFilter::addWindow(int x0, int y0, int x1, int y1, int minCount, int skipX, int skipY) {
  // getFilterTypeByArea over the window, from the stones read around the cell.
  _filterByAreaResultArray.clear();
  _countByTypeTempDic.clear();
  int selected = 0;
  for (int x = x0; x < x1; ++x)
    for (int y = y0; y < y1; ++y)
      if (nearAt(x, y).type) ++selected;
  if (selected < minCount) return false;
  for (int x = x0; x < x1; ++x)
    for (int y = y0; y < y1; ++y) {
      const Near& near = nearAt(x, y);
      if (!near.type || (x == skipX && y == skipY)) continue;
      const int keyLevel = near.type->regular ? 0 : near.level;
      KeyCount* entry = nullptr;
      for (KeyCount& candidate : _countByTypeTempDic) {
        if (candidate.type == near.type && candidate.level == keyLevel) {
          entry = &candidate;
          break;
        }
      }
      if (!entry) {
        _countByTypeTempDic.push_back({near.type, keyLevel, 0});
        entry = &_countByTypeTempDic.back();
      }
      if (++entry->count == minCount) _filterByAreaResultArray.emplace_back(near.type, near.level);
    }
  for (const StoneGeneratorFilterType& pair : _filterByAreaResultArray) _typesToFilter.push_back(pair);
  return !_filterByAreaResultArray.empty();
}

// Compacts _result in place and keeps its order: with B banned, A B C becomes A C.
void StoneGeneratorAreaFilter::removeExcluded() {
  std::size_t kept = 0;
  for (StoneGeneratorItem* item : _result) {
    const StoneGeneratorItemConfig& config = *item->config();
    bool excluded = false;
    for (const StoneGeneratorFilterType& pair : _typesToFilter) {
      if (config.stoneType == pair.stoneType && (pair.stoneType->regular || config.level == pair.level)) {
        excluded = true;
        break;
      }
    }
    if (!excluded) _result[kept++] = item;
  }
  _result.resize(kept);
}

StoneGeneratorAreaFilter::ItemRefs& StoneGeneratorAreaFilter::filterStoneTypesByNeighbours(int x, int y,
                                                                                          const ItemRefs& stoneTypes,
                                                                                          bool isUnique) {
  // The candidates may be this filter's own result.
  if (&stoneTypes != &_input) _input.assign(stoneTypes.begin(), stoneTypes.end());
  _result.assign(_input.begin(), _input.end());
  _typesToFilter.clear();
  takeNear(x, y);
  if (isUnique) {
    // Bans every kind found in the eight surrounding cells. Any line or square through the cell
    // includes one of them, so a non-empty result needs no further checks.
    addWindow(x - 1, y - 1, x + 2, y + 2, 1, x, y);
    removeExcluded();
    if (!_result.empty()) return _result;
    // Every kind has a like neighbour: settle for no ready match.
    _result.assign(_input.begin(), _input.end());
    // Otherwise the neighbour bans would carry over into the looser pass.
    _typesToFilter.clear();
  }
  constexpr int m = 2;
  // The line windows hold two stones besides the cell, which is not
  // counted: a pair is two like stones (what addWindow finds in them).
  bool left = true, right = true, up = true, down = true;
  const Near beforeX = nearAt(x - 1, y);
  const Near afterX = nearAt(x + 1, y);
  // When both sides are alike, an outer pair could only repeat that kind, so it isn't sought.
  // Otherwise both outer pairs are tried: A A _ B B bans A and B.
  if (!addPair(beforeX, afterX)) {
    left = addPair(nearAt(x - m, y), beforeX);
    right = addPair(afterX, nearAt(x + m, y));
  }
  const Near beforeY = nearAt(x, y - 1);
  const Near afterY = nearAt(x, y + 1);
  if (!addPair(beforeY, afterY)) {
    up = addPair(nearAt(x, y - m), beforeY);
    down = addPair(afterY, nearAt(x, y + m));
  }
  if (_checkSquareNeighbours) {
    // A side still marked true has its adjacent kind banned already, so a square using that side
    // could complete nothing new.
    if (!up && !left) addWindow(x - 1, y - 1, x + 1, y + 1, m, x, y);
    if (!up && !right) addWindow(x, y - 1, x + 2, y + 1, m, x, y);
    if (!left && !down) addWindow(x - 1, y, x + 1, y + 2, m, x, y);
    if (!right && !down) addWindow(x, y, x + 2, y + 2, m, x, y);
  }
  removeExcluded();
  return _result;
}

}  // namespace vantrel::game::stoneGenerators
