#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// An idle animator of one kind of board piece.
class WaterAnimations : public foundation::Object {
 public:
  WaterAnimations();
  ~WaterAnimations() override;
};

}  // namespace vantrel::graphics::fish
