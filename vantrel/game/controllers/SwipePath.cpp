/*
 * Recycles the nodes of the swipe search: all owns them for good, items lists the free ones and
 * getted those handed out since the last release. A node must not be used after releaseItems, as
 * the next getItem may hand it to another path.
 */
#include "vantrel/game/controllers/SwipePath.h"

#include <memory>
#include <vector>

namespace vantrel::game::controllers {

namespace {

struct Pool {
  std::vector<std::unique_ptr<SwipePath>> all;
  std::vector<SwipePath*> items;
  std::vector<SwipePath*> getted;
};

Pool& pool() {
  static Pool instance;
  return instance;
}

}  // namespace

SwipePath* SwipePathPool::getItem(GameStone* stone, SwipePath* parent) {
  Pool& p = pool();
  SwipePath* node = nullptr;
  if (p.items.empty()) {
    p.all.push_back(std::make_unique<SwipePath>());
    node = p.all.back().get();
  } else {
    node = p.items.back();
    p.items.pop_back();
  }
  // A reused node and a new one leave here alike, with both links overwritten.
  node->stone = stone;
  node->parent = parent;
  p.getted.push_back(node);
  return node;
}

void SwipePathPool::releaseItems() {
  Pool& p = pool();
  for (SwipePath* node : p.getted) {
    node->clean();
    p.items.push_back(node);
  }
  p.getted.clear();
}

int SwipePathPool::freeCount() { return static_cast<int>(pool().items.size()); }

}  // namespace vantrel::game::controllers
