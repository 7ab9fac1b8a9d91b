#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class EffectsLayer : public foundation::Object {
 public:
  EffectsLayer();
  ~EffectsLayer() override;
};

}  // namespace vantrel::graphics::layers
