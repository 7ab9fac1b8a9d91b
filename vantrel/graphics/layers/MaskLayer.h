#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's mask layer: created with the level's graphics,
// it draws nothing yet.
class MaskLayer : public foundation::Object {
 public:
  MaskLayer();
  ~MaskLayer() override;
};

}  // namespace vantrel::graphics::layers
