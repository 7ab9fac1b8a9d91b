#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's puddle layer: created with the level's graphics,
// it draws nothing yet.
class PuddleLayer : public foundation::Object {
 public:
  PuddleLayer();
  ~PuddleLayer() override;
};

}  // namespace vantrel::graphics::layers
