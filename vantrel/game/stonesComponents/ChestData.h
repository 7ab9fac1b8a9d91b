#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "foundation/memory/Recycler.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::stonesComponents {

class ChestDataItem;

// Contents and state of a chest stone.
class ChestData : public foundation::Object {
 public:
  using ItemPtr = std::shared_ptr<ChestDataItem>;
  using DropEntry = std::pair<ItemPtr, std::shared_ptr<GameStone>>;
  // Item to the stone chosen for it, in the order the items were drawn. A
  // chest draws a new one at every opening: its room is recycled.
  using DropMap = std::vector<DropEntry, foundation::memory::RecyclingAllocator<DropEntry>>;

  // Parses the chest map when one is given.
  explicit ChestData(const foundation::Value& data = foundation::Value());
  ~ChestData() override;

  // "levelCount", "cycleCount", "flowerRandom", "minSpawn", then either the
  // maps "counts", "chance", "levels" or the list "items".
  virtual void parse(const foundation::Value& data);
  // The chest is spent: it has a limit, every owed item has spawned and
  // every opening is done.
  virtual bool remove() const;
  // Other keys first, then effects, then kinds, each in text order; 0 for
  // equal texts.
  static int sortKeys(const ItemPtr& a, const ItemPtr& b);

  // Kept in sortKeys order.
  std::vector<ItemPtr> items;
  int levelCount = 0;
  // 0 or less: no limit.
  int cycleCount = 0;
  int minSpawn = 0;
  bool flowerRandom = false;
  bool destroyed = false;
  int cycle = 0;
  // The stones for the next opening; null while nothing is chosen.
  std::shared_ptr<DropMap> drop;
};

}  // namespace vantrel::game::stonesComponents
