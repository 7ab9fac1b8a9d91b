#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class InkLayer : public foundation::Object {
 public:
  InkLayer();
  ~InkLayer() override;
};

}  // namespace vantrel::graphics::layers
