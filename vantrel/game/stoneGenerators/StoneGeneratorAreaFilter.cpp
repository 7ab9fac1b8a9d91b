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

StoneGeneratorAreaFilter::StoneGeneratorAreaFilter(StoneGenerator& generator)
    : _area(std::make_unique<selector::Area>(0, 0, 1, 1)),
      _field(generator.field()),
      _checkSquareNeighbours(generator.checkSquareNeighbours()) {
  _typesToFilter.reserve(32);
  _filterByTypeTempArray.reserve(9);
  _filterByAreaResultArray.reserve(9);
  _countByTypeTempDic.reserve(9);
}

StoneGeneratorAreaFilter::~StoneGeneratorAreaFilter() = default;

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
  if (static_cast<int>(_filterByTypeTempArray.size()) < minCount) return _filterByAreaResultArray;
  for (GameStone* stone : _filterByTypeTempArray) {
    if (stone->posX() == skipX && stone->posY() == skipY) continue;
    const StoneType* type = stone->stoneType();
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
    if (++entry->count == minCount) _filterByAreaResultArray.emplace_back(type, stone->getLevel());
  }
  return _filterByAreaResultArray;
}

bool StoneGeneratorAreaFilter::addWindow(int x0, int y0, int x1, int y1, int minCount, int skipX, int skipY) {
  _area->setTo(x0, y0, x1, y1);
  FilterTypes& pairs = getFilterTypeByArea(*_area, minCount, skipX, skipY);
  for (const StoneGeneratorFilterType& pair : pairs) _typesToFilter.push_back(pair);
  return !pairs.empty();
}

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
  if (isUnique) {
    addWindow(x - 1, y - 1, x + 2, y + 2, 1, x, y);
    removeExcluded();
    if (!_result.empty()) return _result;
    // Every kind has a like neighbour: settle for no ready match.
    _result.assign(_input.begin(), _input.end());
    _typesToFilter.clear();
  }
  constexpr int m = 2;
  bool left = true, right = true, up = true, down = true;
  if (!addWindow(x - 1, y, x + 2, y + 1, m, x, y)) {
    left = addWindow(x - m, y, x, y + 1, m, x, y);
    right = addWindow(x + 1, y, x + m + 1, y + 1, m, x, y);
  }
  if (!addWindow(x, y - 1, x + 1, y + 2, m, x, y)) {
    up = addWindow(x, y - m, x + 1, y, m, x, y);
    down = addWindow(x, y + 1, x + 1, y + m + 1, m, x, y);
  }
  if (_checkSquareNeighbours) {
    if (!up && !left) addWindow(x - 1, y - 1, x + 1, y + 1, m, x, y);
    if (!up && !right) addWindow(x, y - 1, x + 2, y + 1, m, x, y);
    if (!left && !down) addWindow(x - 1, y, x + 1, y + 2, m, x, y);
    if (!right && !down) addWindow(x, y, x + 2, y + 2, m, x, y);
  }
  removeExcluded();
  return _result;
}

}  // namespace vantrel::game::stoneGenerators
