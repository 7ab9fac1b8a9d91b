#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's swapblock layer: created with the level's graphics,
// it draws nothing yet.
class SwapblockLayer : public foundation::Object {
 public:
  SwapblockLayer();
  ~SwapblockLayer() override;
};

}  // namespace vantrel::graphics::layers
