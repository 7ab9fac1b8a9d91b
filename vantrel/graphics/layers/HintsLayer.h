#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class HintsLayer : public foundation::Object {
 public:
  HintsLayer();
  ~HintsLayer() override;
};

}  // namespace vantrel::graphics::layers
