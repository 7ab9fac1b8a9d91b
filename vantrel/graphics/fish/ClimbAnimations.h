#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// An idle animator of one kind of board piece.
class ClimbAnimations : public foundation::Object {
 public:
  ClimbAnimations();
  ~ClimbAnimations() override;
};

}  // namespace vantrel::graphics::fish
