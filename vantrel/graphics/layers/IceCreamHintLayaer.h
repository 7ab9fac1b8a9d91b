#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// Stands in for the board view's ice cream hint layer: created with the level's graphics,
// it draws nothing yet.
class IceCreamHintLayaer : public foundation::Object {
 public:
  IceCreamHintLayaer();
  ~IceCreamHintLayaer() override;
};

}  // namespace vantrel::graphics::layers
