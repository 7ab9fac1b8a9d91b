#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's clip mask layer: created with the level's graphics,
// it draws nothing yet.
class ClipMaskLayer : public foundation::Object {
 public:
  ClipMaskLayer();
  ~ClipMaskLayer() override;
};

}  // namespace vantrel::graphics::layers
