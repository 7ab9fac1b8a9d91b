#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::stonesComponents {

// The removed petals of a flower, in the order they were removed: petal
// index to the stone that removed it while the removal waits to be counted.
// The remover is held weakly: a booster's hit makes the flower its own
// remover, and a flower must not own itself.
class RemovedColorIndexes {
 public:
  struct Entry {
    int index;
    std::weak_ptr<GameStone> stone;
    // Set until the removal is counted; the petal stays removed after.
    bool pending;
  };

  bool contains(int index) const;
  // Records index as removed by stone (pending) or, with no stone, counted.
  void set(int index, const std::shared_ptr<GameStone>& stone);
  // Whether stone removed a petal that is not counted yet.
  bool pendingFrom(const GameStone* stone) const;
  // The first pending entry in removal order; null when none.
  Entry* firstPending();

  const std::vector<Entry>& entries() const { return _entries; }
  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  void clear() { _entries.clear(); }

 private:
  std::vector<Entry> _entries;
};

}  // namespace vantrel::game::stonesComponents
