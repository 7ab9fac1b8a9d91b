#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// An idle animator of one kind of board piece.
class SquareAnimations : public foundation::Object {
 public:
  SquareAnimations();
  ~SquareAnimations() override;
};

}  // namespace vantrel::graphics::fish
