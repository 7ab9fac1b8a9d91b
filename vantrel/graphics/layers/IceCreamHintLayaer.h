#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::layers {

// A view component of the board, created with the level's graphics.
class IceCreamHintLayaer : public foundation::Object {
 public:
  IceCreamHintLayaer();
  ~IceCreamHintLayaer() override;
};

}  // namespace vantrel::graphics::layers
