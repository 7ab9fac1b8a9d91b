#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class Direction;
}

namespace vantrel::game::stonesComponents {

class SwapblockData;

// The swap blocks on a cell's sides. So far only the queries the cell
// forwards; reading from level data and moving blocks come with the swap
// block mechanic.
class SwapblockDataContainer : public foundation::Object {
 public:
  bool hasSwapblocks() const { return !swapblocks.empty(); }
  // Any block closes the way in that direction.
  bool swapBlocked(const Direction* direction) const;

  std::vector<std::shared_ptr<SwapblockData>> swapblocks;
};

}  // namespace vantrel::game::stonesComponents
