#pragma once

namespace vantrel::game::core::controllers::swapblock::activation {

// Swap blocks only move periodically.
class SwapblockTypeActivation {
 public:
  static constexpr int PERIODICAL = 1;
};

}  // namespace vantrel::game::core::controllers::swapblock::activation
