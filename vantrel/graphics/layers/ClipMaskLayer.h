#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class ClipMaskLayer : public foundation::Object {
 public:
  ClipMaskLayer();
  ~ClipMaskLayer() override;
};

}  // namespace vantrel::graphics::layers
