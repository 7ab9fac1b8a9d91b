/*
 * Holds a cell's swap blocks in order, loads them from the level and answers queries by scanning
 * them. Order matters, since the first block that matches the movable flag is the one returned.
 */
#include "vantrel/game/stonesComponents/SwapblockDataContainer.h"

#include <algorithm>

#include "vantrel/game/stonesComponents/RecordReader.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"

namespace vantrel::game::stonesComponents {

using foundation::Value;

SwapblockDataContainer::SwapblockDataContainer(const Value& data) {
  if (!data.isNone()) SwapblockDataContainer::parse(data);
}

SwapblockDataContainer::~SwapblockDataContainer() = default;

void SwapblockDataContainer::parse(const Value& data) {
  const foundation::ValueArray* list = RecordReader::list(data, "swapblocks");
  if (list == nullptr) return;
  for (const Value& item : *list) {
    if (!item.isMap()) RecordReader::invalid("swapblocks", item);
    // A bad element passes none, which skips the block's parse and keeps its member defaults, such
    // as distance 1. An empty map would be parsed and give distance 0.
    swapblocks.push_back(std::make_shared<SwapblockData>(item.isMap() ? item : Value()));
  }
}

SwapblockDataContainer::BlockPtr SwapblockDataContainer::getByMovable(bool movable) const {
  for (const auto& block : swapblocks) {
    if (block->movable == movable) return block;
  }
  return nullptr;
}

bool SwapblockDataContainer::swapBlocked(const Direction* direction) const {
  for (const auto& block : swapblocks) {
    for (const auto& entry : block->conformation) {
      if (entry.first == direction) return true;
    }
  }
  return false;
}

void SwapblockDataContainer::add(BlockPtr block) { swapblocks.push_back(std::move(block)); }

void SwapblockDataContainer::remove(const SwapblockData* block) {
  // Blocks are matched by address, not by content. Erasing drops this container's ownership, so a
  // caller moving the block must hold its own pointer first.
  auto it = std::find_if(swapblocks.begin(), swapblocks.end(), [block](const BlockPtr& b) { return b.get() == block; });
  if (it != swapblocks.end()) swapblocks.erase(it);
}

}  // namespace vantrel::game::stonesComponents
