#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class MaskLayer : public foundation::Object {
 public:
  MaskLayer();
  ~MaskLayer() override;
};

}  // namespace vantrel::graphics::layers
