#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class MotionRoadLayer : public foundation::Object {
 public:
  MotionRoadLayer();
  ~MotionRoadLayer() override;
};

}  // namespace vantrel::graphics::layers
