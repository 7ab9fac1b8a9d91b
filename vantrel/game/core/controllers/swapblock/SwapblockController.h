#pragma once
#include "foundation/Object.h"

namespace vantrel::game::core::controllers::swapblock {

// Swap blocks.
class SwapblockController : public foundation::Object {
 public:
  SwapblockController();
  ~SwapblockController() override;
  // Builds the swap blocks from the board as placed.
  virtual void setupSource() {}
};

}  // namespace vantrel::game::core::controllers::swapblock
