#pragma once

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::controllers {

// A node of the swipe reachability search: a path is read from a node up
// through its parents. Nodes come from SwipePathPool.
struct SwipePath {
  void clean() {
    stone = nullptr;
    parent = nullptr;
  }
  GameStone* stone = nullptr;
  SwipePath* parent = nullptr;
};

// The class-wide pool of search nodes, shared by every swipe controller of
// the process; it never shrinks. Not thread-safe: play runs on one thread.
class SwipePathPool {
 public:
  static SwipePath* getItem(GameStone* stone, SwipePath* parent);
  // Every node handed out since the last release goes back to the pool.
  static void releaseItems();
  static int freeCount();
};

}  // namespace vantrel::game::controllers
