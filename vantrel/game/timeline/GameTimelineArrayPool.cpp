#include "vantrel/game/timeline/GameTimelineArrayPool.h"

#include "vantrel/game/timeline/IGameTimelineAction.h"

namespace vantrel::game::timeline {

namespace {
constexpr std::size_t INITIAL_CAPACITY = 32;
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

}  // namespace vantrel::game::timeline
