#pragma once
#include <memory>
#include <vector>

namespace vantrel::game::timeline {

class IGameTimelineAction;

// Per-frame action lists, shared by every timeline of the process, so that
// filing under a new frame reuses an emptied list.
class GameTimelineArrayPool {
 public:
  using ActionList = std::vector<std::shared_ptr<IGameTimelineAction>>;

  // An empty list: the last pooled one, else a new one. The caller owns it
  // until it is returned.
  static std::unique_ptr<ActionList> borrowObject();
  // Empties the list and keeps it for the next borrow.
  static void returnObject(std::unique_ptr<ActionList> list);
  static std::size_t pooledCount();

 private:
  static std::vector<std::unique_ptr<ActionList>>& pool();
};

}  // namespace vantrel::game::timeline
