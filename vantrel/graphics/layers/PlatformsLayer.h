#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's platforms layer: created with the level's graphics,
// it draws nothing yet.
class PlatformsLayer : public foundation::Object {
 public:
  PlatformsLayer();
  ~PlatformsLayer() override;
};

}  // namespace vantrel::graphics::layers
