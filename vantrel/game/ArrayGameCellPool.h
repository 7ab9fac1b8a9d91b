#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {

class GameCell;

// Free cell arrays for the gap passages of one fall step. The cells are the
// table's own; an array is released before the board changes shape.
class ArrayGameCellPool : public foundation::Object {
 public:
  using CellArray = std::vector<GameCell*>;
  using CellArrayPtr = std::shared_ptr<CellArray>;

  ArrayGameCellPool();
  ~ArrayGameCellPool() override;

  // The last free array, or a new empty one when none is free.
  CellArrayPtr getItem();
  // Empties the array and keeps it; null is ignored.
  void releaseItem(CellArrayPtr item);
  std::size_t size() const { return _items.size(); }
  // Whether every free array is empty, as a new one is.
  bool allEmpty() const {
    for (const CellArrayPtr& item : _items)
      if (!item->empty()) return false;
    return true;
  }

 private:
  std::vector<CellArrayPtr> _items;
};

}  // namespace vantrel::game
