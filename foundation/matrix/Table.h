#pragma once
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::matrix {

// A fixed width x height grid stored row by row: the item at (x, y) is at
// index x + y * width. The default item (null for pointers) is an empty
// position. A size below 1 x 1 gives a table without positions.
template <class T>
class Table : public foundation::Object {
 public:
  Table(int width, int height) : _width(width), _height(height) { populate(); }

  virtual void populate() {
    _cells.clear();
    if (_width > 0 && _height > 0) _cells.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
  }

  // Empties every position; the size stays.
  virtual void dispose() {
    for (auto& c : _cells) c = T{};
  }

  virtual int width() const { return _width; }
  virtual int height() const { return _height; }

  // Stores the item and returns the one it replaced; out of range stores
  // nothing and returns the default item.
  virtual T putItem(int x, int y, T item) {
    if (!isInRange(x, y)) return T{};
    T& slot = _cells[static_cast<std::size_t>(getIndex(x, y))];
    std::swap(slot, item);
    return item;
  }

  // Column x from row 0 down; default items where x is out of range.
  virtual std::vector<T> getColumn(int x) const {
    std::vector<T> out;
    out.reserve(_height > 0 ? static_cast<std::size_t>(_height) : 0);
    for (int y = 0; y < _height; ++y) out.push_back(getItem(x, y));
    return out;
  }

  virtual std::vector<T> getRow(int y) const {
    std::vector<T> out;
    out.reserve(_width > 0 ? static_cast<std::size_t>(_width) : 0);
    for (int x = 0; x < _width; ++x) out.push_back(getItem(x, y));
    return out;
  }

  // Moves (x1, y1)'s item to (x2, y2) and what stood there back; with one
  // end out of range the other ends up empty.
  virtual void swap(int x1, int y1, int x2, int y2) {
    T moved = getItem(x1, y1);
    T displaced = putItem(x2, y2, std::move(moved));
    putItem(x1, y1, std::move(displaced));
  }

  bool isInRange(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }
  int getIndex(int x, int y) const { return x + y * _width; }

  const T& getItem(int x, int y) const {
    static const T empty{};
    return isInRange(x, y) ? _cells[static_cast<std::size_t>(getIndex(x, y))] : empty;
  }

  // No range test: for loops that already stay inside the table.
  const T& getItemFast(int x, int y) const {
    assert(isInRange(x, y));
    return _cells[static_cast<std::size_t>(getIndex(x, y))];
  }

 protected:
  std::vector<T> _cells;
  int _width;
  int _height;
};

}  // namespace vantrel::matrix
