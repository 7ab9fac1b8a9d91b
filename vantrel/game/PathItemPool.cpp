#include "vantrel/game/PathItemPool.h"

#include "vantrel/game/PathItem.h"

namespace vantrel::game {

PathItemPool::PathItemList& PathItemPool::_items() {
  static PathItemList items;
  return items;
}

PathItemPool::PathItemPtr PathItemPool::getItem(int pPosX, int pPosY, bool isVisible, bool isFallThu) {
  PathItemList& items = _items();
  PathItemPtr item;
  if (items.empty()) {
    item = std::make_shared<PathItem>();
  } else {
    item = std::move(items.back());
    items.pop_back();
  }
  item->setData(pPosX, pPosY, isVisible, isFallThu);
  return item;
}

void PathItemPool::releaseItem(PathItemPtr item) {
  if (!item) return;
  item->clean();
  _items().push_back(std::move(item));
}

void PathItemPool::releasePathItems(const PathItemList* pathItems) {
  if (!pathItems) return;
  for (const PathItemPtr& item : *pathItems) releaseItem(item);
}

std::size_t PathItemPool::size() { return _items().size(); }

}  // namespace vantrel::game
