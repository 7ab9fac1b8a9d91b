#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <span>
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

  // In removal order; valid until the next set or clear.
  std::span<const Entry> entries() const {
    return _size <= INLINE ? std::span<const Entry>(_inline.data(), _size) : std::span<const Entry>(_more);
  }
  bool empty() const { return _size == 0; }
  std::size_t size() const { return _size; }
  void clear();

 private:
  // A flower has a few petals: their removals stay in the object, and only
  // a flower of more petals than that moves them all to the heap.
  static constexpr std::size_t INLINE = 4;

  std::span<Entry> all() {
    return _size <= INLINE ? std::span<Entry>(_inline.data(), _size) : std::span<Entry>(_more);
  }

  std::array<Entry, INLINE> _inline{};
  // Every entry once there are more than INLINE.
  std::vector<Entry> _more;
  std::size_t _size = 0;
};

}  // namespace vantrel::game::stonesComponents
