#include "vantrel/game/CompactBoard.h"

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game {

CompactBoard::~CompactBoard() { unbindAll(); }

void CompactBoard::unbindAll() {
  for (GameCell* cell : _cells) {
    if (cell && cell->_compact == this) {
      cell->_compact = nullptr;
      cell->_compactIndex = -1;
    }
  }
}

void CompactBoard::resize(int width, int height) {
  unbindAll();
  _width = width;
  _height = height;
  const auto size = static_cast<std::size_t>(width * height);
  _cells.assign(size, nullptr);
  _stones.assign(size, nullptr);
  _types.assign(static_cast<std::size_t>((width + 4) * (height + 4)), nullptr);
  _home.assign(static_cast<std::size_t>(height), 0);
}

void CompactBoard::bind(int index, GameCell* cell) {
  GameCell*& slot = _cells[static_cast<std::size_t>(index)];
  if (slot && slot->_compact == this && slot->_compactIndex == index) {
    slot->_compact = nullptr;
    slot->_compactIndex = -1;
  }
  // A cell binds to one slot: where it was bound before forgets it.
  if (cell && cell->_compact) cell->_compact->release(cell);
  slot = cell;
  if (cell) {
    cell->_compact = this;
    cell->_compactIndex = index;
  }
  readSlot(index);
}

void CompactBoard::readSlot(int index) {
  const auto i = static_cast<std::size_t>(index);
  const int x = index % _width;
  const int y = index / _width;
  GameCell* cell = _cells[i];
  GameStone* stone = cell ? cell->getStone().get() : nullptr;
  _stones[i] = stone;
  _types[static_cast<std::size_t>((x + 2) + (y + 2) * stride())] = stone ? stone->stoneType() : nullptr;
  const std::uint64_t bit = std::uint64_t{1} << x;
  if (stone && stone->posX() == x && stone->posY() == y)
    _home[static_cast<std::size_t>(y)] |= bit;
  else
    _home[static_cast<std::size_t>(y)] &= ~bit;
}

bool CompactBoard::sync(const FieldTable& table) {
  const FieldTable::Cells* cells = table.cells();
  if (!cells) return false;
  const int w = cells->width();
  const int h = cells->height();
  if (w <= 0 || h <= 0 || w > 64) return false;
  if (w != _width || h != _height) resize(w, h);
  const GameCellPtr* from = &cells->getItemFast(0, 0);
  const int size = w * h;
  // Double holders: a kind change reaches only the cell the stone links to.
  const bool afresh = _unlinked != 0;
  bool rebound = false;
  for (int i = 0; i < size; ++i) {
    GameCell* cell = from[i].get();
    if (cell != _cells[static_cast<std::size_t>(i)]) {
      bind(i, cell);
      rebound = true;
    } else if (afresh) {
      readSlot(i);
    }
  }
  if (!rebound) return true;
  // Rebinding a cell that stood twice in the table clears its other slot.
  for (int i = 0; i < size; ++i)
    if (from[i].get() != _cells[static_cast<std::size_t>(i)]) return false;
  return true;
}

void CompactBoard::stoneChanged(const GameCell* cell) {
  const int index = cell->_compactIndex;
  if (_cells[static_cast<std::size_t>(index)] == cell) readSlot(index);
}

void CompactBoard::typeChanged(const GameCell* cell) {
  const int index = cell->_compactIndex;
  const auto i = static_cast<std::size_t>(index);
  if (_cells[i] != cell) return;
  const GameStone* stone = _stones[i];
  _types[static_cast<std::size_t>((index % _width + 2) + (index / _width + 2) * stride())] =
      stone ? stone->stoneType() : nullptr;
}

void CompactBoard::positionChanged(const GameCell* cell) {
  const int index = cell->_compactIndex;
  if (_cells[static_cast<std::size_t>(index)] == cell) readSlot(index);
}

void CompactBoard::release(GameCell* cell) {
  if (cell->_compact != this) return;
  const int index = cell->_compactIndex;
  cell->_compact = nullptr;
  cell->_compactIndex = -1;
  if (index < 0 || _cells[static_cast<std::size_t>(index)] != cell) return;
  _cells[static_cast<std::size_t>(index)] = nullptr;
  readSlot(index);
}

CompactBoard::Slot CompactBoard::read(const FieldTable& table, int x, int y) {
  GameCell* cell = table.cells()->getItem(x, y).get();
  GameStone* stone = cell ? cell->getStone().get() : nullptr;
  return {cell, stone, stone ? stone->stoneType() : nullptr, stone && stone->posX() == x && stone->posY() == y};
}

long CompactBoard::firstStale(const FieldTable& table) const {
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      const Slot plain = read(table, x, y);
      const auto i = static_cast<std::size_t>(x + y * _width);
      const bool home = (_home[static_cast<std::size_t>(y)] >> x & 1) != 0;
      if (plain.cell != _cells[i] || plain.stone != _stones[i] || plain.type != types()[x + y * stride()] ||
          plain.home != home)
        return static_cast<long>(i);
    }
  }
  return -1;
}

}  // namespace vantrel::game
