#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class FlareLayer : public foundation::Object {
 public:
  FlareLayer();
  ~FlareLayer() override;
};

}  // namespace vantrel::graphics::layers
