#include "vantrel/game/timeline/GameTimelineArrayPool.h"

#include "vantrel/game/timeline/IGameTimelineAction.h"

namespace vantrel::game::timeline {

namespace {
// A long cascade files up to about 60 actions under one frame.
constexpr std::size_t INITIAL_CAPACITY = 64;
}  // namespace

constinit std::vector<std::unique_ptr<GameTimelineArrayPool::ActionList>> GameTimelineArrayPool::_lists;

std::unique_ptr<GameTimelineArrayPool::ActionList> GameTimelineArrayPool::fresh() {
  // Lists come back in any order, so a frame may get one that held fewer
  // actions; room for a cascade's frame from the start keeps a warm
  // timeline from growing them.
  auto list = std::make_unique<ActionList>();
  list->reserve(INITIAL_CAPACITY);
  return list;
}

void GameTimelineArrayPool::keepFree(std::size_t count) {
  if (_lists.size() >= count) return;
  _lists.reserve(count);
  while (_lists.size() < count) _lists.push_back(fresh());
}

}  // namespace vantrel::game::timeline
