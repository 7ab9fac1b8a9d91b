#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::game {
class Direction;
class Explosion;
class GameCell;
class ICellLookup;
}  // namespace vantrel::game
namespace vantrel::game::data {
class Position;
}

namespace vantrel::game::stonesComponents {

// A column standing on one or more cells, shared by all its cells.
// Cells are raw back references: the table owns them.
class ColumnData : public foundation::Object {
 public:
  static constexpr const char* DEFAUT = "defaut";
  static constexpr const char* PROGRESS = "progress";

  // Cell to its remaining health, in the order the cells were set.
  using CellHealths = std::vector<std::pair<GameCell*, int>>;

  // Parses the column map when one is given.
  explicit ColumnData(const foundation::Value& data = foundation::Value());
  ~ColumnData() override;

  // "color", "type", "area".
  virtual void parse(const foundation::Value& data);
  // Takes the source's colour, direction and cell healths onto a board copy.
  virtual void apply(const ColumnData& source, const ICellLookup* field);
  virtual const std::vector<std::shared_ptr<data::Position>>& getArea() const { return area; }
  // The source's healths under the copy's cells at the same positions.
  virtual void updateCells(const CellHealths& source, const ICellLookup* field);
  // Sum of all healths.
  virtual int health() const;
  virtual bool availableCell(const GameCell* cell) const;

  // 0 for a cell that is not in `cells`.
  int cellHealth(const GameCell* cell) const;
  void setCellHealth(GameCell* cell, int value);

  // The column is gone.
  bool desroyed = false;
  CellHealths cells;
  std::vector<GameCell*> cellsArea;
  const Direction* direction = nullptr;
  // Root explosions that have hit the column.
  std::vector<std::pair<std::shared_ptr<Explosion>, bool>> explosions;
  int color = 0;
  std::string type = DEFAUT;
  int defaultLevel = 2;
  std::vector<std::shared_ptr<data::Position>> area;
};

}  // namespace vantrel::game::stonesComponents
