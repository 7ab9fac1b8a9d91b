#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// An idle animator of one kind of board piece.
class FlowerAnimations : public foundation::Object {
 public:
  FlowerAnimations();
  ~FlowerAnimations() override;
};

}  // namespace vantrel::graphics::fish
