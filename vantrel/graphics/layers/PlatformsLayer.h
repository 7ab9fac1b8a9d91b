#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class PlatformsLayer : public foundation::Object {
 public:
  PlatformsLayer();
  ~PlatformsLayer() override;
};

}  // namespace vantrel::graphics::layers
