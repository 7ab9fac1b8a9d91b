#pragma once
#include "foundation/Object.h"

namespace vantrel::game::core::controllers::swapblock {

// Stands in for the swap block mechanic: its operations do nothing yet; the
// notes say what each is for.
class SwapblockController : public foundation::Object {
 public:
  SwapblockController();
  ~SwapblockController() override;
  // Builds the swap blocks from the board as placed.
  virtual void setupSource() {}
};

}  // namespace vantrel::game::core::controllers::swapblock
