#include "vantrel/game/timeline/actions/view/SwapblockMoveViewAction.h"

#include <algorithm>

#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"

namespace vantrel::game::timeline::actions::view {

SwapblockMoveViewAction::SwapblockMoveViewAction(List moved) : _moved(std::move(moved)) {}
SwapblockMoveViewAction::~SwapblockMoveViewAction() = default;

float SwapblockMoveViewAction::getDuration() const {
  float longest = 0;
  for (const auto& block : _moved) {
    if (!block || !block->getData()) continue;
    const auto steps = static_cast<float>(std::max(block->steps, 1));
    longest = std::max(longest, steps * static_cast<float>(block->getData()->speedTime) / 1000.0f);
  }
  return longest;
}

}  // namespace vantrel::game::timeline::actions::view
