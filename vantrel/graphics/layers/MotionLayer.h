#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's motion layer: created with the level's graphics,
// it draws nothing yet.
class MotionLayer : public foundation::Object {
 public:
  MotionLayer();
  ~MotionLayer() override;
};

}  // namespace vantrel::graphics::layers
