#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class IceLayer : public foundation::Object {
 public:
  IceLayer();
  ~IceLayer() override;
};

}  // namespace vantrel::graphics::layers
