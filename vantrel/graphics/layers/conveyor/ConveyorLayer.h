#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers::conveyor {

// A view component of the board, created with the level's graphics.
class ConveyorLayer : public foundation::Object {
 public:
  ConveyorLayer();
  ~ConveyorLayer() override;
};

}  // namespace vantrel::graphics::layers::conveyor
