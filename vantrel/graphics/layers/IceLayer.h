#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's ice layer: created with the level's graphics,
// it draws nothing yet.
class IceLayer : public foundation::Object {
 public:
  IceLayer();
  ~IceLayer() override;
};

}  // namespace vantrel::graphics::layers
