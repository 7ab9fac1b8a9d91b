#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's climb out layer: created with the level's graphics,
// it draws nothing yet.
class ClimbOutLayer : public foundation::Object {
 public:
  ClimbOutLayer();
  ~ClimbOutLayer() override;
};

}  // namespace vantrel::graphics::layers
