/*
 * Holds the rules of a chest stone and copies its state onto a copy of the stone. cloneTo takes
 * the plain fields first, then the items, then the prepared drop; the items have to come before
 * the drop, because cloneDrop translates source items into the copy's items by position. Item
 * objects and drop stones belong to the copy alone, and those that already fit are kept instead of
 * being made again.
 */
#include "vantrel/game/stones/ChestStoneInfo.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/ChestData.h"
#include "vantrel/game/stonesComponents/ChestDataItem.h"

namespace vantrel::game::stones {

StoneInfoPtr ChestStoneInfo::construct() { return foundation::memory::makeRecycled<ChestStoneInfo>(); }

bool ChestStoneInfo::isMovable() const { return false; }

bool ChestStoneInfo::isDestroyed() const {
  // A chest without chest data is never spent (bad level data must not crash).
  const auto& data = _stone->chestData;
  // The chest's own flag is not enough: the base test has to agree as well.
  return data != nullptr && data->destroyed && StoneInfo::isDestroyed();
}

void ChestStoneInfo::cloneTo(StoneInfo* target, ICellLookup*) {
  auto* same = sameClass<ChestStoneInfo>(target);
  GameStone* copyStone = same->getStone();
  // The copy ends up with chest data even if the source has none; its contents are then left as
  // they are.
  if (copyStone->chestData == nullptr) copyStone->chestData = std::make_shared<stonesComponents::ChestData>();
  const auto& source = _stone->chestData;
  if (source == nullptr) return;
  auto& copy = *copyStone->chestData;
  copy.levelCount = source->levelCount;
  copy.cycleCount = source->cycleCount;
  copy.minSpawn = source->minSpawn;
  copy.flowerRandom = source->flowerRandom;
  copy.destroyed = source->destroyed;
  copy.cycle = source->cycle;
  cloneItems(source->items, copy.items);
  cloneDrop(*source, copy);
}

void ChestStoneInfo::cloneDrop(const stonesComponents::ChestData& source, stonesComponents::ChestData& copy) const {
  using stonesComponents::ChestData;
  // The chest opens with the drop the real one prepared: its own roll was
  // made on the copy's build and would drop other stones.
  if (!source.drop) {
    copy.drop = nullptr;
    return;
  }
  // Drop entries name their item by pointer, so the position links the two lists: the third source
  // item, index 2, stands for copy.items[2]. An item not found gives the list size, which the
  // range checks below reject.
  auto indexOf = [&](const ChestData::ItemPtr& item) -> std::size_t {
    for (std::size_t i = 0; i < source.items.size(); ++i)
      if (source.items[i] == item) return i;
    return source.items.size();
  };
  const ChestData::DropMap& from = *source.drop;
  bool same = copy.drop && copy.drop->size() == from.size();
  for (std::size_t i = 0; same && i < from.size(); ++i) {
    const auto& [item, stone] = from[i];
    const auto& [copyItem, copyStone] = (*copy.drop)[i];
    const std::size_t at = indexOf(item);
    // The range check must precede the indexing, and the null comparison must precede the reads of
    // copyStone. If cloneItems had to make new items, the old drop still points to the previous
    // ones, so the pointer test fails and the drop is rebuilt.
    same = at < copy.items.size() && copy.items[at] == copyItem && (stone == nullptr) == (copyStone == nullptr) &&
           (stone == nullptr || (stone->stoneType() == copyStone->stoneType() &&
                                 stone->effect() == copyStone->effect() &&
                                 stone->internalLevel() == copyStone->internalLevel()));
  }
  if (same) return;
  auto drop = foundation::memory::makeRecycled<ChestData::DropMap>();
  drop->reserve(from.size());
  for (const auto& [item, stone] : from) {
    const std::size_t at = indexOf(item);
    if (at >= copy.items.size()) continue;
    // Stays null for an entry without a stone, so the entry itself is still copied.
    std::shared_ptr<GameStone> twin;
    if (stone) {
      twin = foundation::memory::makeRecycled<GameStone>(stone->stoneType(), stone->posX(), stone->posY(), stone->effect());
      twin->setLevel(stone->internalLevel());
      twin->isClone = true;
    }
    drop->emplace_back(copy.items[at], std::move(twin));
  }
  copy.drop = std::move(drop);
}

void ChestStoneInfo::cloneItems(const std::vector<std::shared_ptr<stonesComponents::ChestDataItem>>& items,
                                std::vector<std::shared_ptr<stonesComponents::ChestDataItem>>& copy) const {
  // With one and the same list there is nothing to copy.
  if (&items == &copy) return;
  if (items.size() != copy.size()) copy.clear();
  // Fixed before the loop, since push_back changes the size. With 3 source items and 2 in the
  // copy, the copy was just emptied and gets 3 new items; with 3 and 3 the objects are overwritten
  // in place, so the copy's drop can keep pointing to them.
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
