#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class PlatformGlowLayer : public foundation::Object {
 public:
  PlatformGlowLayer();
  ~PlatformGlowLayer() override;
};

}  // namespace vantrel::graphics::layers
