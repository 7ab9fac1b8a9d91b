#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics::fish {

// An idle animator of one kind of board piece.
class ClimbOutAnimations : public foundation::Object {
 public:
  ClimbOutAnimations();
  ~ClimbOutAnimations() override;
};

}  // namespace vantrel::graphics::fish
