#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class RuneEscapeLayer : public foundation::Object {
 public:
  RuneEscapeLayer();
  ~RuneEscapeLayer() override;
};

}  // namespace vantrel::graphics::layers
