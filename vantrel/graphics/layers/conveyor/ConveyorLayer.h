#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers::conveyor {

// Stands in for the board view's conveyor layer: created with the level's
// graphics, it draws nothing yet.
class ConveyorLayer : public foundation::Object {
 public:
  ConveyorLayer();
  ~ConveyorLayer() override;
};

}  // namespace vantrel::graphics::layers::conveyor
