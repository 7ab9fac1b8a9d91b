#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's gravity hint layer: created with the level's graphics,
// it draws nothing yet.
class GravityHintLayaer : public foundation::Object {
 public:
  GravityHintLayaer();
  ~GravityHintLayaer() override;
};

}  // namespace vantrel::graphics::layers
