/*
 * Recycles cell arrays last in, first out, creating one only when none is free.
 */
#include "vantrel/game/ArrayGameCellPool.h"

namespace vantrel::game {

ArrayGameCellPool::ArrayGameCellPool() = default;
ArrayGameCellPool::~ArrayGameCellPool() = default;

ArrayGameCellPool::CellArrayPtr ArrayGameCellPool::getItem() {
  if (_items.empty()) return std::make_shared<CellArray>();
  CellArrayPtr item = std::move(_items.back());
  _items.pop_back();
  return item;
}

void ArrayGameCellPool::releaseItem(CellArrayPtr item) {
  if (!item) return;
  // Clearing drops the cell pointers but keeps the vector's capacity for the next user.
  item->clear();
  _items.push_back(std::move(item));
}

}  // namespace vantrel::game
