#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's background layer: created with the level's graphics,
// it draws nothing yet.
class BackgroundLayer : public foundation::Object {
 public:
  BackgroundLayer();
  ~BackgroundLayer() override;
};

}  // namespace vantrel::graphics::layers
