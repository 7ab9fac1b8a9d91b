#include "vantrel/game/stonesComponents/SwapblockDataContainer.h"

#include "vantrel/game/stonesComponents/SwapblockData.h"

namespace vantrel::game::stonesComponents {

bool SwapblockDataContainer::swapBlocked(const Direction* direction) const {
  for (const auto& block : swapblocks) {
    for (const auto& [closed, flag] : block->conformation) {
      if (closed == direction) return true;
    }
  }
  return false;
}

}  // namespace vantrel::game::stonesComponents
