/*
 * Keeps the health of a column that spans several cells and copies that state between boards.
 * Level data supplies colour, type and area through parse, while apply carries the changing state
 * over by looking up the target board's cell at each source position. The column type then decides
 * whether availableCell looks at the shared total or at one cell.
 */
#include "vantrel/game/stonesComponents/ColumnData.h"

#include <algorithm>
#include <climits>

#include "vantrel/game/GameCell.h"
#include "vantrel/game/ICellLookup.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::stonesComponents {

ColumnData::ColumnData(const foundation::Value& data) {
  if (!data.isNone()) ColumnData::parse(data);
}

ColumnData::~ColumnData() = default;

void ColumnData::parse(const foundation::Value& data) {
  color = RecordReader::integer(data, "color");
  if (auto text = RecordReader::text(data, "type")) type = *text;
  RecordReader::positions(data, "area", area);
}

// Type, area and defaultLevel are not copied, so the target must already have them. The recorded
// explosions are cleared rather than taken over.
void ColumnData::apply(const ColumnData& source, const ICellLookup* field) {
  color = source.color;
  direction = source.direction;
  explosions.clear();
  updateCells(source.cells, field);
}

void ColumnData::updateCells(const CellHealths& source, const ICellLookup* field) {
  const auto fill = [this, field](const CellHealths& from) {
    cells.clear();
    for (const auto& [cell, value] : from) {
      GameCell* target = nullptr;
      if (cell != nullptr && field != nullptr && cell->posX() >= 0 && cell->posY() >= 0) {
        target = field->getCell(cell->posX(), cell->posY());
      }
      // Entries that find no cell all share the null key, so the last of them sets its value.
      setCellHealth(target, value);
    }
  };
  // The source may be this column's own map: only then is it read from a
  // copy (the board copy updates every column from the level's at each trial).
  if (&source == &cells) {
    // Filling starts by clearing cells, which would empty the source before it is read.
    const CellHealths copy = source;
    fill(copy);
  } else {
    fill(source);
  }
}

int ColumnData::health() const {
  long long sum = 0;
  for (const auto& entry : cells) sum += entry.second;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

bool ColumnData::availableCell(const GameCell* cell) const {
  // With healths 0 and 2, a progress column is available at both cells, as the sum is 2. A default
  // column is available only at the second.
  if (type == PROGRESS) return health() > 0;
  if (type == DEFAUT) return cellHealth(cell) > 0;
  return false;
}

int ColumnData::cellHealth(const GameCell* cell) const {
  for (const auto& entry : cells) {
    if (entry.first == cell) return entry.second;
  }
  return 0;
}

void ColumnData::setCellHealth(GameCell* cell, int value) {
  for (auto& entry : cells) {
    if (entry.first == cell) {
      entry.second = value;
      return;
    }
  }
  cells.emplace_back(cell, value);
}

}  // namespace vantrel::game::stonesComponents
