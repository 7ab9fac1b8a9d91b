#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's flare layer: created with the level's graphics,
// it draws nothing yet.
class FlareLayer : public foundation::Object {
 public:
  FlareLayer();
  ~FlareLayer() override;
};

}  // namespace vantrel::graphics::layers
