#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class MotionLayer : public foundation::Object {
 public:
  MotionLayer();
  ~MotionLayer() override;
};

}  // namespace vantrel::graphics::layers
