#include "vantrel/game/timeline/GameTimelineArrayPool.h"

#include "vantrel/game/timeline/IGameTimelineAction.h"

namespace vantrel::game::timeline {

std::vector<std::unique_ptr<GameTimelineArrayPool::ActionList>>& GameTimelineArrayPool::pool() {
  static std::vector<std::unique_ptr<ActionList>> lists;
  return lists;
}

std::unique_ptr<GameTimelineArrayPool::ActionList> GameTimelineArrayPool::borrowObject() {
  auto& lists = pool();
  if (lists.empty()) return std::make_unique<ActionList>();
  std::unique_ptr<ActionList> list = std::move(lists.back());
  lists.pop_back();
  return list;
}

void GameTimelineArrayPool::returnObject(std::unique_ptr<ActionList> list) {
  if (!list) return;
  list->clear();
  pool().push_back(std::move(list));
}

std::size_t GameTimelineArrayPool::pooledCount() { return pool().size(); }

}  // namespace vantrel::game::timeline
