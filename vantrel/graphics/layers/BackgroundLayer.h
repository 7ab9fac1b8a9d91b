#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class BackgroundLayer : public foundation::Object {
 public:
  BackgroundLayer();
  ~BackgroundLayer() override;
};

}  // namespace vantrel::graphics::layers
