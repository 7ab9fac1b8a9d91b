#include "vantrel/game/timeline/GameTimelineArrayPool.h"

#include "vantrel/game/timeline/IGameTimelineAction.h"

namespace vantrel::game::timeline {

namespace {
constexpr std::size_t INITIAL_CAPACITY = 32;
}  // namespace

std::vector<std::unique_ptr<GameTimelineArrayPool::ActionList>>& GameTimelineArrayPool::pool() {
  static std::vector<std::unique_ptr<ActionList>> lists;
  return lists;
}

std::unique_ptr<GameTimelineArrayPool::ActionList> GameTimelineArrayPool::borrowObject() {
  auto& lists = pool();
  if (lists.empty()) {
    // Lists come back in any order, so a frame may get one that held fewer
    // actions; room for a cascade's frame from the start keeps a warm
    // timeline from growing them.
    auto list = std::make_unique<ActionList>();
    list->reserve(INITIAL_CAPACITY);
    return list;
  }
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
