#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class ClimbOutLayer : public foundation::Object {
 public:
  ClimbOutLayer();
  ~ClimbOutLayer() override;
};

}  // namespace vantrel::graphics::layers
