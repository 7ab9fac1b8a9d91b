#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "foundation/memory/Recycler.h"

namespace vantrel::game {
class Direction;
}

namespace vantrel::game::stonesComponents {

class SwapblockData;

// The swap blocks on a cell. The swap block mechanic moves blocks between
// containers with add and remove.
class SwapblockDataContainer : public foundation::Object {
 public:
  using BlockPtr = std::shared_ptr<SwapblockData>;

  // Parses the container map when one is given.
  explicit SwapblockDataContainer(const foundation::Value& data = foundation::Value());
  ~SwapblockDataContainer() override;

  // "swapblocks": one block per element; an element that is not a map
  // gives a block with its defaults.
  virtual void parse(const foundation::Value& data);
  // The first movable block, or null.
  virtual BlockPtr target() const { return getByMovable(true); }
  // The first block whose `movable` equals the flag, or null.
  virtual BlockPtr getByMovable(bool movable) const;
  virtual bool hasSwapblocks() const { return !swapblocks.empty(); }
  // Any block closes the way in that direction.
  virtual bool swapBlocked(const Direction* direction) const;
  virtual void add(BlockPtr block);
  // Takes out the first occurrence; nothing when the block is not here.
  virtual void remove(const SwapblockData* block);

  // Its room recycled: a moving block enters a new cell's container on
  // every move it makes.
  std::vector<BlockPtr, foundation::memory::RecyclingAllocator<BlockPtr>> swapblocks;
};

}  // namespace vantrel::game::stonesComponents
