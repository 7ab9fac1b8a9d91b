#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class PuddleLayer : public foundation::Object {
 public:
  PuddleLayer();
  ~PuddleLayer() override;
};

}  // namespace vantrel::graphics::layers
