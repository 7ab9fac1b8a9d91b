#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's ink layer: created with the level's graphics,
// it draws nothing yet.
class InkLayer : public foundation::Object {
 public:
  InkLayer();
  ~InkLayer() override;
};

}  // namespace vantrel::graphics::layers
