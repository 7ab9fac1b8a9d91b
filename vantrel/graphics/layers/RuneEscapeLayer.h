#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's rune escape layer: created with the level's graphics,
// it draws nothing yet.
class RuneEscapeLayer : public foundation::Object {
 public:
  RuneEscapeLayer();
  ~RuneEscapeLayer() override;
};

}  // namespace vantrel::graphics::layers
