#include "vantrel/game/PathItemPool.h"

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/PathItem.h"

namespace vantrel::game {

namespace {
// Set once the free items are destroyed: a stone that goes later (a static
// object's board) lets its points go with it.
bool itemsGone = false;
}  // namespace

PathItemPool::PathItemList& PathItemPool::_items() {
  struct Store {
    PathItemList items;
    ~Store() { itemsGone = true; }
  };
  static Store store;
  return store.items;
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

namespace {
struct StonePathTag;
using StonePaths = foundation::memory::SpareVectors<PathItemPool::PathItemPtr, StonePathTag>;
// The longest path of one step: start, teleport, two gap points, target.
constexpr std::size_t STEP_PATH_ROOM = 5;
}  // namespace

void PathItemPool::appendItem(PathItemList& path, int pPosX, int pPosY, bool isVisible, bool isFallThu) {
  if (path.capacity() == 0) {
    path = StonePaths::take();
    if (path.capacity() == 0) path.reserve(STEP_PATH_ROOM);
  }
  if (_unread) {
    path.emplace_back();
    return;
  }
  PathItemList& items = _items();
  if (items.empty()) {
    path.push_back(std::make_shared<PathItem>());
  } else {
    path.push_back(std::move(items.back()));
    items.pop_back();
  }
  path.back()->setData(pPosX, pPosY, isVisible, isFallThu);
}

void PathItemPool::poolSoleItems(PathItemList& path) noexcept {
  if (path.empty() || itemsGone) return;
  PathItemList& items = _items();
  for (PathItemPtr& item : path) {
    // A point a view still holds stays as it is.
    if (!item || item.use_count() != 1) continue;
    try {
      items.push_back(item);
    } catch (...) {
      // Out of memory: the point is simply freed with the list.
      return;
    }
    items.back()->clean();
  }
}

void PathItemPool::keepList(PathItemList& path) noexcept {
  poolSoleItems(path);
  StonePaths::give(path);
}

namespace {
struct BeltPathTag;
using BeltPaths = foundation::memory::SpareVectors<PathItemPool::PathItemPtr, BeltPathTag>;
}  // namespace

void PathItemPool::keepBeltList(PathItemList& path) noexcept {
  poolSoleItems(path);
  BeltPaths::give(path);
}
PathItemPool::PathItemList PathItemPool::takeBeltList() { return BeltPaths::take(); }

void PathItemPool::keepBeltRoom(std::size_t count) {
  // The store's room only grows: made once per thread for the most asked.
  static thread_local std::size_t made = 0;
  const std::size_t spares = BeltPaths::spares();
  if (made >= count || spares >= count) return;
  made = count;
  // The store keeps its room when its lists are taken out again: lists of
  // one point each, given and taken back, leave it as it was but for that.
  std::vector<PathItemList> lists(count - spares);
  for (PathItemList& list : lists) {
    list.reserve(1);
    BeltPaths::give(list);
  }
  for (std::size_t i = spares; i < count; ++i) BeltPaths::take();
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

void PathItemPool::poolPath(PathItemList& path) {
  PathItemList& items = _items();
  for (PathItemPtr& item : path) {
    if (!item) continue;
    item->clean();
    items.push_back(std::move(item));
  }
  path.clear();
}

std::size_t PathItemPool::size() { return _items().size(); }

void PathItemPool::keepFree(std::size_t count) {
  PathItemList& items = _items();
  if (items.size() >= count) return;
  items.reserve(count);
  while (items.size() < count) items.push_back(std::make_shared<PathItem>());
  // And lists for the new stones' first paths.
  keepLists(count / 4);
}

void PathItemPool::keepLists(std::size_t count) {
  // As appendItem makes them.
  for (std::size_t lists = StonePaths::spares(); lists < count; ++lists) {
    PathItemList path;
    path.reserve(STEP_PATH_ROOM);
    StonePaths::give(path);
  }
}

std::size_t PathItemPool::spareLists() { return StonePaths::spares(); }

}  // namespace vantrel::game
