/*
 * Gives board tests a small in-memory cell table to fill by hand. The constructor makes the cells
 * row by row, getCell finds them by that same order, and put hangs a new stone on one of them. The
 * table owns its cells and disposes them when it is destroyed.
 */
#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/ICellTable.h"
#include "vantrel/game/StoneType.h"

namespace boardtest {

using vantrel::game::GameCell;
using vantrel::game::GameStone;

// A plain width x height table of cells, each with no stone.
class TestTable : public vantrel::game::ICellTable {
 public:
  TestTable(int width, int height) : _width(width), _height(height) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) _cells.push_back(std::make_shared<GameCell>(x, y));
    }
  }
  ~TestTable() override {
    for (auto& cell : _cells) cell->dispose();
  }

  int width() const override { return _width; }
  int height() const override { return _height; }
  GameCell* getCell(int x, int y) const override {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return nullptr;
    // Row-major, as the constructor pushed them: on a 5 x 5 table, (2, 1) is index 7.
    return _cells[static_cast<std::size_t>(y * _width + x)].get();
  }

  // The position must lie inside the table, since getCell gives nullptr elsewhere. The returned
  // pointer owns nothing.
  GameStone* put(int x, int y, const vantrel::game::StoneType* type,
                 const vantrel::game::StoneEffect* effect = nullptr) {
    auto stone = std::make_shared<GameStone>(type, x, y, effect);
    getCell(x, y)->putStone(stone);
    return stone.get();
  }

 private:
  int _width;
  int _height;
  std::vector<std::shared_ptr<GameCell>> _cells;
};

}  // namespace boardtest
