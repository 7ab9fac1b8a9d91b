#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class GravityHintLayaer : public foundation::Object {
 public:
  GravityHintLayaer();
  ~GravityHintLayaer() override;
};

}  // namespace vantrel::graphics::layers
