#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's effects layer: created with the level's graphics,
// it draws nothing yet.
class EffectsLayer : public foundation::Object {
 public:
  EffectsLayer();
  ~EffectsLayer() override;
};

}  // namespace vantrel::graphics::layers
