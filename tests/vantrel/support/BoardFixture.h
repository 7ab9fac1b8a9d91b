#pragma once
// Boards drawn as text for tests: one string per row, one character per cell.
//
//   auto table = fixture::board({
//       "RGB",
//       "Y#.",
//   });
//
// Characters (upper case: the seven colours and the blockers):
//   R red  G green  B blue  Y yellow  O orange  P purple  K pink
//   .  empty placeholder stone       _  cell without a stone
//   #  null cell (not part of the board, no stone)
//   ?  RANDOM stone                  N  empty net   L  lock   W  water
//   H  ghost   C  chest   S  super stone (a red stone with the super effect)
// Anything else is a programming error of the test and throws.
// TestTable is a bare table of cells for code that takes an ICellTable.
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/ICellTable.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/IStoneSelector.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace fixture {

using vantrel::game::FieldTable;
using vantrel::game::GameCell;
using vantrel::game::GameStone;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;

// The colour a character stands for; null for every other character.
inline const StoneType* colourOf(char c) {
  switch (c) {
    case 'R': return StoneType::RED;
    case 'G': return StoneType::GREEN;
    case 'B': return StoneType::BLUE;
    case 'Y': return StoneType::YELLOW;
    case 'O': return StoneType::ORANGE;
    case 'P': return StoneType::PURPLE;
    case 'K': return StoneType::PINK;
    default: return nullptr;
  }
}

// The character of a stone as the legend draws it ('.' empty placeholder,
// '?' random, the blockers' letters); a kind the legend does not name shows
// as '*'.
inline char charOf(const GameStone& stone) {
  static const std::pair<const StoneType*, char> kinds[] = {
      {StoneType::RED, 'R'},    {StoneType::GREEN, 'G'},  {StoneType::BLUE, 'B'},      {StoneType::YELLOW, 'Y'},
      {StoneType::ORANGE, 'O'}, {StoneType::PURPLE, 'P'}, {StoneType::PINK, 'K'},      {StoneType::EMPTY, '.'},
      {StoneType::RANDOM, '?'}, {StoneType::EMPTY_NET, 'N'}, {StoneType::LOCK, 'L'},  {StoneType::WATER, 'W'},
      {StoneType::GHOST, 'H'},  {StoneType::CHEST, 'C'}};
  for (const auto& [kind, c] : kinds)
    if (stone.stoneType() == kind) return c;
  return '*';
}

// Puts the stone a character stands for on the cell (or none, or makes it a
// null cell).
inline void drawCell(GameCell& cell, char c) {
  const StoneType* type = nullptr;
  const StoneEffect* effect = nullptr;
  switch (c) {
    case 'R': case 'G': case 'B': case 'Y': case 'O': case 'P': case 'K': type = colourOf(c); break;
    case '.': type = StoneType::EMPTY; break;
    case '?': type = StoneType::RANDOM; break;
    case 'N': type = StoneType::EMPTY_NET; break;
    case 'L': type = StoneType::LOCK; break;
    case 'W': type = StoneType::WATER; break;
    case 'H': type = StoneType::GHOST; break;
    case 'C': type = StoneType::CHEST; break;
    case 'S': type = StoneType::RED; effect = StoneEffect::SUPER; break;
    case '_': cell.putStone(nullptr); return;
    case '#': cell.putStone(nullptr); cell.isNull = true; return;
    default: throw std::invalid_argument(std::string("board fixture: unknown cell character '") + c + "'");
  }
  cell.isNull = false;
  cell.putStone(std::make_shared<GameStone>(type, cell.posX(), cell.posY(), effect));
}

// A table sized to the drawing (rows of equal length) with the drawn cells.
// The active area is the whole table.
inline std::shared_ptr<FieldTable> board(std::initializer_list<std::string> rows) {
  const int height = static_cast<int>(rows.size());
  const int width = height > 0 ? static_cast<int>(rows.begin()->size()) : 0;
  auto table = std::make_shared<FieldTable>();
  table->resize(width, height);
  int y = 0;
  for (const std::string& row : rows) {
    if (static_cast<int>(row.size()) != width) throw std::invalid_argument("board fixture: rows differ in length");
    for (int x = 0; x < width; ++x) drawCell(*table->getCell(x, y), row[static_cast<std::size_t>(x)]);
    ++y;
  }
  table->setActiveSize(width, height);
  return table;
}

// "x,y" of each entry, blank-separated, in list order: the walk order reads
// directly from it.
template <class List>
std::string positions(const List& list) {
  std::string out;
  for (const auto& item : list) {
    if (!out.empty()) out += ' ';
    out += std::to_string(item->posX()) + "," + std::to_string(item->posY());
  }
  return out;
}

// A stone selector from a test function, with a maximum.
class StoneSelector : public vantrel::game::selector::IStoneSelector {
 public:
  using Test = std::function<bool(GameCell*, GameStone*)>;
  explicit StoneSelector(Test test, int maximum = 0) : _test(std::move(test)), _maximum(maximum) {}

  bool check(GameCell* cell, GameStone* stone) override {
    ++calls;
    return _test(cell, stone);
  }
  int getMaximumCountToSelect() override { return _maximum; }

  int calls = 0;

 private:
  Test _test;
  int _maximum;
};

// A cell selector from a test function.
class CellSelector : public vantrel::game::selector::cells::ICellSelector {
 public:
  using Test = std::function<bool(GameCell*)>;
  explicit CellSelector(Test test) : _test(std::move(test)) {}
  bool check(GameCell* cell) override { return _test(cell); }

 private:
  Test _test;
};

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
    return _cells[static_cast<std::size_t>(y * _width + x)].get();
  }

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

}  // namespace fixture
