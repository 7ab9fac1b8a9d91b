#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/memory/Recycler.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game::core::controllers::platform::activation {

// What the trigger checkers of platforms and conveyors count alike: for each
// moving part, how many triggers of its id went off since the last clear.
// `Item` has `data()` with an `id`.
template <class Item>
class TriggerTally {
 public:
  void add(Item* item) {
    if (item) _items.push_back(item);
  }
  void trigger(int id) {
    for (Item* item : _items) {
      if (!item->data() || item->data()->id != id) continue;
      ++_activated[item];
      ++_count;
    }
  }
  bool check(Item* item) const { return _activated.count(item) != 0; }
  int steps(Item* item) const {
    auto found = _activated.find(item);
    return found == _activated.end() ? 0 : found->second;
  }
  void clear() {
    _activated.clear();
    _count = 0;
  }
  bool any() const { return _count > 0; }

 private:
  std::vector<Item*> _items;
  // Its entries from the recycler: cleared at every cycle end, filled again by the next trigger.
  std::unordered_map<Item*, int, std::hash<Item*>, std::equal_to<Item*>,
                     foundation::memory::RecyclingAllocator<std::pair<Item* const, int>>>
      _activated;
  int _count = 0;
};

// What the activity checkers count alike: a moving part goes once when an
// explosion lands on one of its cells. `Item` has `union_()`, its cells.
template <class Item>
class ActivityTally {
 public:
  void add(Item* item) {
    if (!item) return;
    for (GameCell* cell : item->union_())
      if (cell) _cells[cell] = item;
    ++_items;
  }
  bool full() const { return _count >= _items; }
  void hit(GameField* field, Explosion* explosion) {
    if (!field || !explosion || !explosion->stone()) return;
    GameCell* cell = field->getCell(explosion->stone()->posX(), explosion->stone()->posY());
    if (!cell) return;
    auto found = _cells.find(cell);
    if (found == _cells.end()) return;
    bool& activated = _activated[found->second];
    if (activated) return;
    activated = true;
    ++_count;
  }
  bool check(Item* item) const {
    auto found = _activated.find(item);
    return found != _activated.end() && found->second;
  }
  void clear() {
    _activated.clear();
    _count = 0;
  }
  bool any() const { return _count > 0; }

 private:
  std::unordered_map<GameCell*, Item*> _cells;
  // As the trigger tally's: from the recycler.
  std::unordered_map<Item*, bool, std::hash<Item*>, std::equal_to<Item*>,
                     foundation::memory::RecyclingAllocator<std::pair<Item* const, bool>>>
      _activated;
  int _items = 0;
  int _count = 0;
};

}  // namespace vantrel::game::core::controllers::platform::activation
