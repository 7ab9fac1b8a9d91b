#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class SwapblockLayer : public foundation::Object {
 public:
  SwapblockLayer();
  ~SwapblockLayer() override;
};

}  // namespace vantrel::graphics::layers
