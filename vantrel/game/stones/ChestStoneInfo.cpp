#include "vantrel/game/stones/ChestStoneInfo.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/ChestData.h"
#include "vantrel/game/stonesComponents/ChestDataItem.h"

namespace vantrel::game::stones {

StoneInfoPtr ChestStoneInfo::construct() { return std::make_shared<ChestStoneInfo>(); }

bool ChestStoneInfo::isMovable() const { return false; }

bool ChestStoneInfo::isDestroyed() const {
  // A chest without chest data is never spent (bad level data must not crash).
  const auto& data = _stone->chestData;
  return data != nullptr && data->destroyed && StoneInfo::isDestroyed();
}

void ChestStoneInfo::cloneTo(StoneInfo* target, ICellLookup*) {
  auto* same = sameClass<ChestStoneInfo>(target);
  GameStone* copyStone = same->getStone();
  if (copyStone->chestData == nullptr) copyStone->chestData = std::make_shared<stonesComponents::ChestData>();
  const auto& source = _stone->chestData;
  if (source == nullptr) return;
  auto& copy = *copyStone->chestData;
  // minSpawn and the chosen drops stay as the copy has them.
  copy.levelCount = source->levelCount;
  copy.cycleCount = source->cycleCount;
  copy.flowerRandom = source->flowerRandom;
  copy.destroyed = source->destroyed;
  copy.cycle = source->cycle;
  cloneItems(source->items, copy.items);
}

void ChestStoneInfo::cloneItems(const std::vector<std::shared_ptr<stonesComponents::ChestDataItem>>& items,
                                std::vector<std::shared_ptr<stonesComponents::ChestDataItem>>& copy) const {
  if (&items == &copy) return;
  if (items.size() != copy.size()) copy.clear();
  const bool reuse = copy.size() == items.size();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!reuse) copy.push_back(std::make_shared<stonesComponents::ChestDataItem>());
    stonesComponents::ChestDataItem& to = *copy[i];
    const stonesComponents::ChestDataItem& from = *items[i];
    to.key = from.key;
    to.data = from.data;
    to.chance = from.chance;
    to.count = from.count;
    to.level = from.level;
    to.needCount = from.needCount;
    to.spawnedCount = from.spawnedCount;
  }
}

}  // namespace vantrel::game::stones
