#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's motion road layer: created with the level's graphics,
// it draws nothing yet.
class MotionRoadLayer : public foundation::Object {
 public:
  MotionRoadLayer();
  ~MotionRoadLayer() override;
};

}  // namespace vantrel::graphics::layers
